/*
 * Holds pixels in memory until a bind sends them to the graphics device. `Update` notes the
 * changed rows, or keeps whole patches when there is no picture to paste into, and `Bind` makes
 * the storage, sends what is pending and rebuilds the mipmaps. Pictures are premultiplied only on
 * their way to the device, and a render texture, whose pixels live there alone, undoes this when
 * it is read back. Binding is const, so the pending state is mutable.
 */
#include "engine/render/texture.h"

#include <bit>

#include <GLES3/gl3.h>

#include "engine/render/camera.h"

namespace oncoming {
namespace {

/// Rows `from` to `to` of `picture`, premultiplied, into the bound texture with its corner at `corner`; one row at a
/// time, so that no copy of a whole picture is made.
void SendRows(const Picture& picture, int from, int to, Size2 corner) {
    const int width = picture.Size().x;
    std::vector<Pixel> row(static_cast<std::size_t>(width));
    for (int y = from; y < to; ++y) {
        std::ranges::transform(picture.Pixels().subspan(y * row.size(), row.size()), row.begin(),
                               &Pixel::Premultiplied);
        glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y + y, width, 1, GL_RGBA, GL_UNSIGNED_BYTE, row.data());
    }
}

bool AllAre(std::span<const Pixel> pixels, Pixel pixel) {
    return std::ranges::all_of(pixels, [pixel](Pixel each) { return each == pixel; });
}

Picture Filled(Size2 size, Pixel pixel) {
    Picture picture(size);
    std::ranges::fill(picture.Pixels(), pixel);
    return picture;
}

}  // namespace

Texture::Texture(Picture picture, TextureOptions options)
    : size_(picture.Size()), options_(options), picture_(std::move(picture)) {
    if (picture_.Empty()) throw std::invalid_argument("a texture needs a picture");
    const Pixel first = picture_.Pixels().front();
    // `size_` keeps the full size while the picture shrinks to one pixel. A picture that is 1 x 1
    // from the start stays an ordinary one.
    if (size_ != Size2(1) && AllAre(picture_.Pixels(), first)) {
        onlyColor_ = first;
        picture_ = Filled(Size2(1), first);
    }
}

Texture::Texture(Size2 size, Pixel color, TextureOptions options)
    : size_(size), options_(options), picture_(Filled(Size2(1), color)), onlyColor_(color) {}

Picture Texture::Read() const { return onlyColor_ ? Filled(size_, *onlyColor_) : picture_; }

const TexturePtr& Texture::White() {
    static const TexturePtr white = MakeTexture(Picture({1, 1}, kWhite));
    return white;
}

void Texture::Update(const Picture& patch, Size2 corner) {
    // A patch needs all the pixels around it, so the single colour is spread out first.
    if (onlyColor_) Spread();
    if (picture_.Empty()) {
        patches_.push_back({patch, corner});
        return;
    }
    picture_.Paste(patch, corner);
    const Rows rows{corner.y, corner.y + patch.Size().y};
    // One span covers all changes: rows 2 to 4 and then 10 to 12 become 2 to 12, and the rows
    // between are sent again.
    changed_ = changed_ ? Rows{std::min(changed_->from, rows.from), std::max(changed_->to, rows.to)} : rows;
}

void Texture::Bind() const {
    // Asked before `Name` is, since after that a new texture could not be told from an old one.
    const bool fresh = !texture_.Exists();
    glBindTexture(GL_TEXTURE_2D, texture_.Name());
    if (fresh) {
        Allocate();
        // New storage has no defined content, so every row goes up, whatever was noted before.
        changed_ = Rows{0, picture_.Size().y};
    }
    if (const auto rows = std::exchange(changed_, std::nullopt); rows && !picture_.Empty()) Upload(*rows);
    if (patches_.empty()) return;
    // Sent in the order they came, so that where two overlap the later one wins.
    for (const Patch& patch : std::exchange(patches_, {}))
        SendRows(patch.picture, 0, patch.picture.Size().y, patch.corner);
    if (options_.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
}

void Texture::Allocate() const {
    const Size2 stored = onlyColor_ ? Size2(1) : size_;
    const auto longestSide = static_cast<unsigned>(std::max(stored.x, stored.y));
    // The full chain down to one pixel: a longest side of 256 has a bit width of 9, for the levels
    // 256, 128 and so on to 1.
    const int levels = options_.mipmaps ? static_cast<int>(std::bit_width(longestSide)) : 1;
    glTexStorage2D(GL_TEXTURE_2D, levels, GL_RGBA8, stored.x, stored.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, options_.mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
        glTexParameteri(GL_TEXTURE_2D, axis, options_.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
}

void Texture::Upload(Rows rows) const {
    SendRows(picture_, rows.from, rows.to, {});
    if (options_.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
    // A single pixel costs nothing to keep, and brings the texture back to a new graphics device.
    if (!options_.readable && !onlyColor_) picture_ = {};
}

void Texture::Spread() const {
    picture_ = Filled(size_, *std::exchange(onlyColor_, std::nullopt));
    // Storage made by `glTexStorage2D` cannot change its size, so the one-pixel texture has to go.
    // The next bind finds none, allocates the full size and sends every row, which is why the
    // noted rows can be dropped too.
    texture_.Release();
    changed_.reset();
}

RenderTexture::RenderTexture(Size2 size, Depth depth, TextureOptions options)
    : Texture(glm::clamp(size, 1, Picture::kLargestSide), options), depth_(depth) {}

Picture RenderTexture::Read() const {
    Camera::CatchUp(*this);
    // `glReadPixels` reads from the bound framebuffer.
    BindAsTarget();
    Picture picture(Size());
    glReadPixels(0, 0, Size().x, Size().y, GL_RGBA, GL_UNSIGNED_BYTE, picture.Pixels().data());
    for (Pixel& pixel : picture.Pixels()) pixel = pixel.Unpremultiplied();
    return picture;
}

std::shared_ptr<Texture> RenderTexture::Copy(TextureOptions options) const {
    constexpr int kBand = 64;  // rows
    Camera::CatchUp(*this);
    BindAsTarget();
    std::vector<Pixel> band(static_cast<std::size_t>(Size().x * kBand));
    Pixel first;
    for (int y = 0; y < Size().y; y += kBand) {
        // The last band may be shorter: 100 rows are read as 64 and then 36, and only the rows
        // just read are compared.
        const int rows = std::min(kBand, Size().y - y);
        glReadPixels(0, y, Size().x, rows, GL_RGBA, GL_UNSIGNED_BYTE, band.data());
        if (y == 0) first = band.front();
        if (!AllAre(std::span(band).first(static_cast<std::size_t>(Size().x * rows)), first)) {
            return std::make_shared<Texture>(Read(), options);
        }
    }
    // The band came from the device premultiplied, while a texture keeps its colour plain and
    // premultiplies it when sending.
    return std::make_shared<Texture>(Size(), first.Unpremultiplied(), options);
}

void RenderTexture::Bind() const {
    Texture::Bind();
    if (std::exchange(mipmapsStale_, false)) glGenerateMipmap(GL_TEXTURE_2D);
}

void RenderTexture::BindAsTarget() const {
    const bool fresh = !framebuffer_.Exists();
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.Name());
    glViewport(0, 0, Size().x, Size().y);
    // Drawing changes only the largest level, so the smaller ones count as out of date until the
    // next `Bind` rebuilds them.
    mipmapsStale_ = HasMipmaps();
    if (!fresh) return;

    // The storage must exist before it is attached. The base version is called because this
    // class's own `Bind` would clear the stale mark before anything is drawn.
    Texture::Bind();
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, Name(), 0);
    if (depth_ == Depth::Buffer) {
        glBindRenderbuffer(GL_RENDERBUFFER, depthBuffer_.Name());
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, Size().x, Size().y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depthBuffer_.Name());
    }
    constexpr GLfloat kTransparent[4] = {};
    glClearBufferfv(GL_COLOR, 0, kTransparent);
}

}  // namespace oncoming
