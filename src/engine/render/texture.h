// Pictures that can be drawn with. Shaders read them with the colour already multiplied by the alpha.
#pragma once

#include <memory>
#include <optional>

#include "engine/render/gl/gpu_object.h"
#include "engine/render/picture.h"

namespace oncoming {

struct TextureOptions {
    bool repeat = false;
    /// For a texture that is often seen much smaller than it is.
    bool mipmaps = false;
    /// False frees the picture once the graphics device has it; such a texture cannot be read, and each patch goes to
    /// the device as it is.
    bool readable = true;
};

/// It may be made on any thread, and goes to the graphics device when it is first needed. A picture of one colour goes
/// there as a single pixel, which draws the same: a blank canvas of 2048 x 2048 would hold 16 MiB.
class Texture {
public:
    explicit Texture(Picture picture, TextureOptions options = {});
    /// All of one colour.
    Texture(Size2 size, Pixel color, TextureOptions options = {});
    virtual ~Texture() = default;

    /// One white pixel.
    [[nodiscard]] static const std::shared_ptr<Texture>& White();

    [[nodiscard]] Size2 Size() const { return size_; }
    [[nodiscard]] virtual Picture Read() const;
    /// Replaces the pixels under `patch`, whose bottom left goes to `corner`.
    void Update(const Picture& patch, Size2 corner = {});

    /// For the renderer: puts this texture on the active unit.
    virtual void Bind() const;

protected:
    Texture(Size2 size, TextureOptions options) : size_(size), options_(options) {}

    [[nodiscard]] unsigned Name() const { return texture_.Name(); }
    [[nodiscard]] bool HasMipmaps() const { return options_.mipmaps; }

private:
    struct Rows {
        int from;
        int to;
    };
    struct Patch {
        Picture picture;
        Size2 corner;
    };

    void Allocate() const;
    void Upload(Rows rows) const;
    /// Gives a texture of one colour all its pixels again, on the device too.
    void Spread() const;

    Size2 size_;
    TextureOptions options_;
    mutable Picture picture_;
    /// Set while the texture is all of this colour; `picture_` is then its one pixel.
    mutable std::optional<Pixel> onlyColor_;
    mutable std::optional<Rows> changed_;
    /// Those that came after the picture was freed.
    mutable std::vector<Patch> patches_;
    mutable GpuObject texture_{GpuObject::Kind::Texture};
};

/// A texture that a camera films into. It starts transparent.
class RenderTexture : public Texture {
public:
    /// Without a depth buffer, what is drawn later covers what was drawn before.
    enum class Depth { None, Buffer };

    explicit RenderTexture(Size2 size, Depth depth = Depth::Buffer, TextureOptions options = {});

    /// First draws a frame that was skipped, if there is one. Main thread only.
    [[nodiscard]] Picture Read() const override;
    /// A texture of its own with what this one holds, as `Read` gives it. While what it holds is of one colour, it is
    /// read a band of rows at a time, and no picture of its size is made. Main thread only.
    [[nodiscard]] std::shared_ptr<Texture> Copy(TextureOptions options = {}) const;

    /// For the renderer.
    void Bind() const override;
    void BindAsTarget() const;

private:
    Depth depth_;
    mutable GpuObject framebuffer_{GpuObject::Kind::Framebuffer};
    mutable GpuObject depthBuffer_{GpuObject::Kind::Renderbuffer};
    mutable bool mipmapsStale_ = false;
};

using TexturePtr = std::shared_ptr<Texture>;
using RenderTexturePtr = std::shared_ptr<RenderTexture>;

[[nodiscard]] inline TexturePtr MakeTexture(Picture picture, TextureOptions options = {}) {
    return std::make_shared<Texture>(std::move(picture), options);
}

}  // namespace oncoming
