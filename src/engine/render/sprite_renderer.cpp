/*
 * Draws a sprite as a quad, which is rebuilt only when the sprite has changed.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/render/mesh_builder.h"

namespace oncoming {

void SpriteRenderer::Submit(const View& view, DrawList& list) {
    if (!sprite) return;
    if (shown_ != sprite) {
        shown_ = sprite;
        const Vec2 size = sprite.Size() / sprite.pixelsPerUnit;
        // Shifts the panel by the pivot: 0.5 leaves it centred, 0 moves it half its size.
        quad_.Set(MeshBuilder().Panel(Vec3((0.5f - sprite.pivot) * size, 0), size, sprite.uv).Take());
    }
    material->SetMainTexture(sprite.texture);
    SubmitMesh(quad_, GetObject().WorldMatrix(), view, list);
}

}  // namespace oncoming
