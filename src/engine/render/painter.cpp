/*
 * Turns chained drawing calls into a cairo image and then into a `Picture`. Shapes add to a
 * current path that cairo holds, and each painting call loads its ink as the source just before it
 * paints, under the transform and clip then in force. `Path` splits its text with a small reader
 * and replays it through the same public calls. Cairo keeps its first error and ignores later
 * drawing, so a failure surfaces when `ToPicture` checks the status.
 */
#include "engine/render/painter.h"

#include <charconv>

#include <cairo.h>

namespace oncoming {
namespace {

/// The height of a capital, as a share of the font's size.
constexpr float kCapHeight = 0.68f;

// Reads from the caller's text without copying it, so that text must outlive the reader. Ask for
// all the numbers that a command takes before asking for the next command.
class PathReader {
public:
    explicit PathReader(std::string_view data) : rest_(data) {}

    /// A command that is left out repeats the last one. 0 at the end.
    char NextCommand() {
        SkipSeparators();
        if (rest_.empty()) return 0;
        if (std::isalpha(static_cast<unsigned char>(rest_.front()))) {
            command_ = rest_.front();
            rest_.remove_prefix(1);
        } else if (command_ == 'M' || command_ == 'm') {
            // Further pairs after a move are lines: "M 1 2 3 4" moves to (1, 2) and then draws to
            // (3, 4).
            command_ = command_ == 'M' ? 'L' : 'l';
        } else if (command_ == 'Z' || command_ == 'z') {
            // Z takes no numbers, so repeating it would never consume the one that follows, and
            // the loop in `Path` would not end.
            throw std::invalid_argument("a number after Z in a path");
        }
        return command_;
    }

    float Number() {
        SkipSeparators();
        float value = 0;
        const auto [end, error] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), value);
        if (error != std::errc()) throw std::invalid_argument(fmt::format("expected a number at \"{}\"", rest_));
        rest_.remove_prefix(static_cast<std::size_t>(end - rest_.data()));
        return value;
    }

    // The braces fix the order of the two reads, x before y; as plain function arguments they
    // could run in either order.
    Vec2 Point() { return Vec2{Number(), Number()}; }

private:
    void SkipSeparators() { rest_.remove_prefix(std::min(rest_.find_first_not_of(" ,\n"), rest_.size())); }

    std::string_view rest_;
    char command_ = 'M';
};

}  // namespace

Ink Ink::Linear(Vec2 from, Vec2 to, std::vector<Stop> stops) {
    Ink ink(kClear);
    ink.kind = Kind::Linear;
    ink.from = from;
    ink.to = to;
    ink.stops = std::move(stops);
    return ink;
}

Ink Ink::Radial(Vec2 center, float radius, std::vector<Stop> stops) {
    Ink ink = Linear(center, center + Vec2(radius, 0), std::move(stops));
    ink.kind = Kind::Radial;
    return ink;
}

struct Painter::Native {
    explicit Native(Size2 pixels)
        : size(pixels),
          surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pixels.x, pixels.y)),
          pen(cairo_create(surface)) {}
    ~Native() {
        cairo_destroy(pen);
        cairo_surface_destroy(surface);
    }

    Size2 size;
    cairo_surface_t* surface;
    cairo_t* pen;
};

// This first scale turns units into pixels, and later transforms build on it: 256 pixels over 64
// units gives 4 pixels a unit.
Painter::Painter(Size2 pixels, Vec2 units) : native_(std::make_unique<Native>(pixels)) { Scale(Vec2(pixels) / units); }

Painter::~Painter() = default;

Painter& Painter::MoveTo(Vec2 point) {
    cairo_move_to(native_->pen, point.x, point.y);
    return *this;
}

Painter& Painter::LineTo(Vec2 point) {
    cairo_line_to(native_->pen, point.x, point.y);
    return *this;
}

Painter& Painter::CurveTo(Vec2 control1, Vec2 control2, Vec2 end) {
    cairo_curve_to(native_->pen, control1.x, control1.y, control2.x, control2.y, end.x, end.y);
    return *this;
}

// Raises the quadratic curve to the cubic that cairo draws, whose controls lie two thirds of the
// way from each end to the single control. Along one axis, a start at 0, a control at 3 and an end
// at 6 give controls at 2 and 4.
Painter& Painter::CurveTo(Vec2 control, Vec2 end) {
    return CurveTo(Lerp(Pen(), control, 2 / 3.0f), Lerp(end, control, 2 / 3.0f), end);
}

// Cairo draws a line from any current point to the arc's start, so closed shapes begin a new
// sub-path before they call this.
Painter& Painter::Arc(Vec2 center, float radius, float from, float to) {
    (to < from ? cairo_arc_negative : cairo_arc)(native_->pen, center.x, center.y, radius, from * kDegToRad,
                                                 to * kDegToRad);
    return *this;
}

Painter& Painter::Close() {
    cairo_close_path(native_->pen);
    return *this;
}

Painter& Painter::Path(std::string_view data) {
    PathReader reader(data);
    while (const char command = reader.NextCommand()) {
        // Taken before any of the command's points is read, so all the points of one relative
        // curve count from where the pen stood at its start.
        const Vec2 origin = std::islower(command) ? Pen() : Vec2();
        const auto point = [&] { return origin + reader.Point(); };
        switch (std::toupper(command)) {
            case 'M':
                MoveTo(point());
                break;
            case 'L':
                LineTo(point());
                break;
            case 'H':
                LineTo({origin.x + reader.Number(), Pen().y});
                break;
            case 'V':
                LineTo({Pen().x, origin.y + reader.Number()});
                break;
            case 'C': {
                const std::array points{point(), point(), point()};
                CurveTo(points[0], points[1], points[2]);
                break;
            }
            case 'Q': {
                const std::array points{point(), point()};
                CurveTo(points[0], points[1]);
                break;
            }
            case 'Z':
                Close();
                break;
            default:
                throw std::invalid_argument(fmt::format("there is no path command {}", command));
        }
    }
    return *this;
}

Painter& Painter::Polyline(const std::vector<Vec2>& points) {
    // With no current point the first `LineTo` acts as a move, so the line is not tied to what was
    // drawn before.
    cairo_new_sub_path(native_->pen);
    for (const Vec2 point : points) LineTo(point);
    return *this;
}

Painter& Painter::Box(Vec2 corner, Vec2 size, float cornerRadius) {
    // At most half the shorter side, so that the arcs cannot overlap: a 10 by 4 box with radius 5
    // gets 2. At 0 the arcs shrink to the corner points.
    const float radius = std::min({cornerRadius, size.x / 2, size.y / 2});
    const Vec2 low = corner + radius;
    const Vec2 high = corner + size - radius;
    cairo_new_sub_path(native_->pen);
    Arc(low, radius, 180, 270).Arc({high.x, low.y}, radius, 270, 360);
    return Arc(high, radius, 0, 90).Arc({low.x, high.y}, radius, 90, 180).Close();
}

Painter& Painter::Ellipse(Vec2 center, Vec2 radii) {
    // A scale of zero cannot be inverted and would put cairo into its lasting error state.
    if (radii.x <= 0 || radii.y <= 0) return *this;
    cairo_new_sub_path(native_->pen);
    // A unit circle is stretched into shape. Cairo stores path points already transformed and
    // keeps the path out of its saved state, so `Restore` undoes the scale but not the ellipse,
    // and a later stroke has an even width.
    return Save().Translate(center).Scale(radii).Arc({}, 1, 0, 360).Close().Restore();
}

Painter& Painter::Text(std::string_view text, Vec2 center, float height, std::string_view family) {
    const std::string line(text);
    cairo_select_font_face(native_->pen, std::string(family).c_str(), CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(native_->pen, height / kCapHeight);
    cairo_text_extents_t extents;
    cairo_text_extents(native_->pen, line.c_str(), &extents);
    // Centres the inked width, leaving out the bearing before the first letter. The baseline goes
    // half the height below the centre, since y points down.
    MoveTo(center + Vec2(-extents.x_bearing - extents.width / 2, height / 2));
    cairo_text_path(native_->pen, line.c_str());
    return *this;
}

Painter& Painter::Fill(const Ink& ink) {
    Dip(ink);
    cairo_fill(native_->pen);
    return *this;
}

Painter& Painter::Stroke(const Ink& ink, float width, Ends ends) {
    Dip(ink);
    cairo_set_line_width(native_->pen, width);
    cairo_set_line_cap(native_->pen, ends == Ends::Round ? CAIRO_LINE_CAP_ROUND : CAIRO_LINE_CAP_BUTT);
    cairo_set_line_join(native_->pen, ends == Ends::Round ? CAIRO_LINE_JOIN_ROUND : CAIRO_LINE_JOIN_MITER);
    cairo_stroke(native_->pen);
    return *this;
}

Painter& Painter::FillAndStroke(const Ink& fill, const Ink& outline, float width) {
    Dip(fill);
    cairo_fill_preserve(native_->pen);
    return Stroke(outline, width);
}

Painter& Painter::Erase() {
    Save();
    cairo_set_operator(native_->pen, CAIRO_OPERATOR_CLEAR);
    return Fill(kBlack).Restore();
}

Painter& Painter::Clip() {
    cairo_clip(native_->pen);
    return *this;
}

Painter& Painter::Wash(const Ink& ink) {
    Dip(ink);
    cairo_paint(native_->pen);
    return *this;
}

Painter& Painter::Save() {
    cairo_save(native_->pen);
    return *this;
}

Painter& Painter::Restore() {
    cairo_restore(native_->pen);
    return *this;
}

Painter& Painter::Translate(Vec2 offset) {
    cairo_translate(native_->pen, offset.x, offset.y);
    return *this;
}

Painter& Painter::Rotate(float degreesClockwise) {
    cairo_rotate(native_->pen, degreesClockwise * kDegToRad);
    return *this;
}

Painter& Painter::Scale(Vec2 factors) {
    cairo_scale(native_->pen, factors.x, factors.y);
    return *this;
}

Picture Painter::ToPicture() const {
    if (const cairo_status_t status = cairo_status(native_->pen); status != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error(fmt::format("painting failed: {}", cairo_status_to_string(status)));
    }
    cairo_surface_flush(native_->surface);
    const unsigned char* rows = cairo_image_surface_get_data(native_->surface);
    const int stride = cairo_image_surface_get_stride(native_->surface);
    Picture picture(native_->size);
    for (int y = 0; y < native_->size.y; ++y) {
        // The stride is in bytes, and cairo's first row is the top one while y counts from the
        // bottom: of 4 rows, y = 0 reads row 3.
        const auto* row = reinterpret_cast<const std::uint32_t*>(rows + (native_->size.y - 1 - y) * stride);
        for (int x = 0; x < native_->size.x; ++x) {
            const auto channel = [&](int shift) { return static_cast<std::uint8_t>(row[x] >> shift); };
            // Cairo holds each pixel as one 32-bit number, with alpha in the top byte and the
            // colour already multiplied by it.
            picture.At(x, y) = Pixel{channel(16), channel(8), channel(0), channel(24)}.Unpremultiplied();
        }
    }
    return picture;
}

Vec2 Painter::Pen() const {
    glm::dvec2 point;
    cairo_get_current_point(native_->pen, &point.x, &point.y);
    return point;
}

void Painter::Dip(const Ink& ink) {
    if (ink.kind == Ink::Kind::Flat) {
        const Color color = ink.stops.at(0).color;
        return cairo_set_source_rgba(native_->pen, color.r, color.g, color.b, color.a);
    }
    cairo_pattern_t* gradient = ink.kind == Ink::Kind::Linear
                                    ? cairo_pattern_create_linear(ink.from.x, ink.from.y, ink.to.x, ink.to.y)
                                    : cairo_pattern_create_radial(ink.from.x, ink.from.y, 0, ink.from.x, ink.from.y,
                                                                  glm::distance(ink.from, ink.to));
    for (const auto& [at, color] : ink.stops) {
        cairo_pattern_add_color_stop_rgba(gradient, at, color.r, color.g, color.b, color.a);
    }
    cairo_set_source(native_->pen, gradient);
    // The pen holds its own reference to the gradient, so this gives up ours alone.
    cairo_pattern_destroy(gradient);
}

}  // namespace oncoming
