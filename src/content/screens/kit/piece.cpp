/*
 * Keeps a widget as a name and a list of steps, and runs them on an object when `Fill` is called;
 * until then a modifier changes nothing but the description. Children are made by a step of their
 * own, so a step that looks for something inside the piece must come after it. One piece can be
 * built many times. A copy shares the steps recorded so far, but what is added to it later does
 * not reach the original.
 */
#include "content/screens/kit/piece.h"

#include "content/screens/kit/theme.h"

namespace oncoming {
namespace {

// Takes the object's own image through `Get`, where `Pick` could settle for a child's icon. A new
// image starts clear, so that an outline alone does not bring a filled box with it.
Image& ImageOf(Object& object) {
    if (auto* image = object.Get<Image>()) return *image;
    Image& image = object.Add<Image>();
    image.color = kClear;
    return image;
}

}  // namespace

Piece::Piece(std::string name) : name_(std::move(name)) {}

void Piece::Fill(Object& object) const {
    object.name = name_;
    // The widget must exist before the steps run: `Arrange` goes through `Edit`, which would
    // otherwise find a child's widget and change the wrong layout.
    Widget::Of(object);
    for (const auto& step : steps_) (*step)(object);
}

Piece& Piece::Do(Template step) {
    steps_.push_back(std::make_shared<const Template>(std::move(step)));
    return *this;
}

Piece& Piece::Holding(std::vector<Piece> children) {
    return Do([children = std::move(children)](Object& object) {
        // The child is created without a name because its own `Fill` sets one.
        for (const Piece& child : children) child.Fill(object.AddChild(""));
    });
}

Piece& Piece::Named(std::string name) {
    name_ = std::move(name);
    return *this;
}

Piece& Piece::OnClick(std::function<void()> action) {
    // On a piece without a button of its own, this binds the first button inside it.
    return Edit<Button>([action](Button& button) { button.onClick.AddListener(&button, action); });
}

Piece& Piece::Hidden() {
    return Do([](Object& object) {
        object.SetActive(false);
        // Works in either order with `Into` for a canvas group: a group that is already there is
        // set to 0 here, and one added later gets 0 from `GroupOf`, since the object is inactive
        // by then.
        if (auto* group = object.Get<CanvasGroup>()) group->alpha = 0;
    });
}

Piece& Piece::Disabled() {
    return Edit<Control>([](Control& control) { control.interactable = false; });
}

CanvasGroup& Piece::GroupOf(Object& object) {
    if (auto* group = object.Get<CanvasGroup>()) return *group;
    CanvasGroup& group = object.Add<CanvasGroup>();
    group.alpha = object.ActiveSelf() ? 1 : 0;
    return group;
}

Piece& Piece::Arrange(std::function<void(Layout&)> change) {
    return Edit<Widget>([change](Widget& widget) { change(widget.layout); });
}

Piece& Piece::Width(float width) {
    return Arrange([=](Layout& layout) { layout.size.x = width; });
}

Piece& Piece::Height(float height) {
    return Arrange([=](Layout& layout) { layout.size.y = height; });
}

Piece& Piece::MinWidth(float width) {
    return Arrange([=](Layout& layout) { layout.minSize.x = width; });
}

Piece& Piece::MaxWidth(float width) {
    return Arrange([=](Layout& layout) { layout.maxSize.x = width; });
}

Piece& Piece::MaxHeight(float height) {
    return Arrange([=](Layout& layout) { layout.maxSize.y = height; });
}

Piece& Piece::Grow(float share) {
    return Arrange([=](Layout& layout) { layout.grow = share; });
}

Piece& Piece::Margin(Insets margin) {
    return Arrange([=](Layout& layout) { layout.margin = margin; });
}

Piece& Piece::AlignX(Align align) {
    return Arrange([=](Layout& layout) { layout.align[0] = align; });
}

Piece& Piece::AlignY(Align align) {
    return Arrange([=](Layout& layout) { layout.align[1] = align; });
}

Piece& Piece::At(Corner corner) {
    // Relies on the order of `Corner`, which runs row by row. BottomLeft is 6: 6 % 3 = 0 gives
    // Start across, and 6 / 3 = 2 gives End down.
    constexpr std::array kSides{Align::Start, Align::Center, Align::End};
    const auto index = static_cast<std::size_t>(corner);
    return AlignX(kSides[index % kSides.size()]).AlignY(kSides[index / kSides.size()]);
}

Piece& Piece::Floating(Rect anchors) {
    return Arrange([=](Layout& layout) { layout.anchors = anchors; });
}

Piece& Piece::Flowing(Flow flow) {
    return Arrange([=](Layout& layout) { layout.flow = flow; });
}

Piece& Piece::Gap(float gap) {
    return Arrange([=](Layout& layout) { layout.gap = gap; });
}

Piece& Piece::Pad(Insets padding) {
    return Arrange([=](Layout& layout) { layout.padding = padding; });
}

Piece& Piece::AlignChildren(Align x, Align y) {
    return Arrange([=](Layout& layout) { layout.alignChildren = {x, y}; });
}

Piece& Piece::Clipping() {
    return Edit<Widget>([](Widget& widget) { widget.clipsChildren = true; });
}

Piece& Piece::Background(Color color, float radius) {
    return Do([=](Object& object) {
        Image& image = ImageOf(object);
        image.color = color;
        // An earlier fade is dropped, so `Fading` has to be written after `Background`.
        image.fadeTo.reset();
        image.cornerRadius = radius;
        // Holds for a clear colour too: an invisible background still stops the pointer.
        Widget::Of(object).blocksPointer = true;
    });
}

Piece& Piece::Outline(Color color, float width) {
    return Do([=](Object& object) {
        Image& image = ImageOf(object);
        image.outlineColor = color;
        image.outlineWidth = width;
    });
}

Piece& Piece::Tint(Color color) {
    // With a background this recolours the background; without one, the first label or image
    // inside.
    return Edit<Graphic>([=](Graphic& graphic) { graphic.color = color; });
}

Piece& Piece::Fading(Color to, Vec2 direction) {
    return Edit<Image>([=](Image& image) {
        image.fadeTo = to;
        image.fadeDirection = direction;
    });
}

Piece& Piece::Literal(std::string text) {
    return Edit<Label>([=](Label& label) { label.SetText(text); });
}

Piece& Piece::FontSize(float size) {
    return Edit<Label>([=](Label& label) { label.fontSize = size; });
}

Piece& Piece::TextAlign(Align align) {
    return Edit<Label>([=](Label& label) { label.alignX = align; });
}

Piece& Piece::Shadowed() {
    return Edit<Label>([](Label& label) { label.shadow = Theme::kShadow; });
}

Pieces Times(int count, const std::function<Piece(int)>& make) {
    Pieces pieces;
    // A count of zero or less gives an empty list.
    for (int index = 0; index < count; ++index) pieces.push_back(make(index));
    return pieces;
}

}  // namespace oncoming
