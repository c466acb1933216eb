// A part of a texture, to be shown as one picture. Copies share the texture.
#pragma once

#include "engine/render/texture.h"

namespace oncoming {

struct Sprite {
    Sprite() = default;
    Sprite(TexturePtr source, Rect part = {{0, 0}, {1, 1}}) : texture(std::move(source)), uv(part) {}
    /// With a texture of its own.
    explicit Sprite(Picture picture) : texture(MakeTexture(std::move(picture), {.mipmaps = true})) {}

    TexturePtr texture;
    Rect uv{{0, 0}, {1, 1}};
    /// Pixels at the left, bottom, right and top that keep their size when the sprite is drawn sliced.
    Vec4 border;
    /// The point that stands at its object's position, as a share of the size.
    Vec2 pivot{0.5f};
    float pixelsPerUnit = 100;

    explicit operator bool() const { return texture != nullptr; }
    /// In pixels.
    [[nodiscard]] Vec2 Size() const { return texture ? uv.Size() * Vec2(texture->Size()) : Vec2(); }
    bool operator==(const Sprite&) const = default;
};

}  // namespace oncoming
