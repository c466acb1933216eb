// A texture whose picture is made only when it is first drawn or read, so that a long list of icons costs nothing.
#pragma once

#include <functional>

#include "engine/render/texture.h"

namespace oncoming {

class LazyTexture final : public Texture {
public:
    /// `paint` gives a picture of that size, and must not use the graphics device.
    LazyTexture(Size2 size, std::function<Picture()> paint)
        : Texture(size, {.mipmaps = true}), paint_(std::move(paint)) {}

    [[nodiscard]] Picture Read() const override { return Painted().Read(); }
    void Bind() const override { Painted().Bind(); }

private:
    const Texture& Painted() const {
        if (!painted_) painted_.emplace(paint_(), TextureOptions{.mipmaps = true});
        return *painted_;
    }

    std::function<Picture()> paint_;
    mutable std::optional<Texture> painted_;
};

}  // namespace oncoming
