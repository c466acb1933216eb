// One placed vinyl on the drawer's plane: an image or a text.
#pragma once

#include "engine/render/sprite_renderer.h"
#include "engine/scene/behaviour.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/label.h"

namespace oncoming {

class Vinyl : public Component {
public:
    /// Each is on a child; the text's is a canvas.
    Ref<Label> text;
    Ref<SpriteRenderer> image;
    bool italic = false;
    bool bold = false;

    /// A higher order lies nearer the drawer's camera.
    [[nodiscard]] static float DepthOf(int order) { return static_cast<float>(order) * kDepthStep; }

    [[nodiscard]] bool IsText() const { return !image->Enabled(); }
    [[nodiscard]] Color GetColor() const { return IsText() ? text->color : image->tint; }
    void SetColor(Color color) { (IsText() ? text->color : image->tint) = color; }
    /// Only an image is mirrored.
    [[nodiscard]] bool IsFlipped() const { return image->GetObject().LocalScale().x < 0; }
    void SetFlipped(bool flipped) { image->GetObject().SetLocalScale({flipped ? -1 : 1, 1, 1}); }

    void ShowText(bool show);
    void Place(Vec2 position, int order) { GetObject().SetLocalPosition({position, DepthOf(order)}); }
    /// It looks the same afterwards, also when either parent is mirrored.
    void MoveUnder(Object& parent);

private:
    static constexpr float kDepthStep = -0.01f;

    void LateUpdate() override;
};

}  // namespace oncoming
