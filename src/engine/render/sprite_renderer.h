// Draws a sprite in its object's x-y plane, in the renderer's tint.
#pragma once

#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace oncoming {

class SpriteRenderer : public Renderer {
public:
    SpriteRenderer() { material = Material::Unlit(); }

    Sprite sprite;

protected:
    void Submit(const View& view, DrawList& list) override;

private:
    Sprite shown_;
    Mesh quad_;
};

}  // namespace oncoming
