// The livery canvas: stickers laid out flat in the body's texture space, and filmed into the body's texture.
// In the garage it is live on the shown car; elsewhere it bakes one car's livery at a time.
#pragma once

#include "engine/base/async_lock.h"
#include "engine/base/run.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "game/core/cars/vehicle_data.h"
#include "game/livery/canvas/brush_cursore.h"

namespace oncoming {

class BodyPaintPicker;
class LiverySaverUI;

class LiveryCreator : public Component {
public:
    static constexpr int kTextureSide = 2048;
    /// The range of a sticker's scale along each axis.
    static constexpr float kSmallestScale = 0.01f;
    static constexpr float kLargestScale = 5;

    static inline PerRun<Ref<LiveryCreator>> instance;
    /// The brush is live: it can be moved, and takes the picker's colour.
    static inline PerRun<bool> PaintCondition{false};

    /// The brush follows the pointer only while this is set as well as `PaintCondition`.
    bool UpdateCondition = true;
    /// The parent of the brush and of every sticker; later siblings are drawn on top.
    Ref<Object> brushContainer;
    Ref<BrushCursore> brushCursor;
    Ref<Camera> canvasCam;
    MaterialPtr canvasMaterial;
    /// Of the background behind the stickers. It gets a blank texture, transparent white, when the canvas wakes.
    MaterialPtr baseMaterial;
    /// Carries `baseMaterial`, and is drawn only in a bake: covering the whole texture, it would cost the live canvas
    /// as much as all its stickers together each time it is filmed.
    Ref<Object> canvasBackground;
    /// Takes each new sticker's record. Only where stickers are placed by hand.
    Ref<LiverySaverUI> saverUI;
    Ref<StickerPool> stickerPool;
    /// Makes an object with a `BrushCursore`: a placed sticker is a brush that has been left where it stood.
    Template stickerTemplate;

    /// Only where the body is touched: the camera that shows it, and the choice of its texture coordinates.
    Ref<Camera> sceneCamera;
    Ref<BodyPaintPicker> bodyPaintPicker;
    /// While set, a live brush follows the pointer over the body.
    bool CanMove = false;
    /// The catalogue index of what the brush holds; `kNothing` before anything is chosen.
    static constexpr int kNothing = -404;
    int сhoosedDecalIndex = kNothing;
    /// The point of the body under the brush, followed while `CanMove` is set.
    Vec3 hitPosPoint;
    /// Of the last hit on the body: where it was, and its texture coordinates there.
    Vec3 hitPoint;
    Vec2 pixelUV;
    /// Whether the last hit test met the body.
    bool touchUV = false;
    /// Called on every hit on the body.
    std::function<void()> onTouchCar;

    /// The garage's car has taken the canvas; its stickers are yet to be put on it.
    Event<VehicleName> carShown;

    /// Gives `material` a fresh canvas texture, over that colour. It has mipmaps, as a car that wears it is also seen
    /// small.
    void SetNewMaterial(Material& material, Color color) { NewCanvas(material, color, true); }
    /// Null, with an error in the log, for an index that the catalogue lacks. A sticker saved as new is handed to
    /// `saverUI`, on the body point `hitPosPoint`.
    Object* CreateNewSticker(const StickerItem& sticker, bool SaveAsNew = false);
    /// Leaves a copy of the brush on the canvas, and ends the brush's life.
    Object* PasteDecal(bool SaveAsNew);
    void ClearAllStickers();

    /// Loads the brush with an image or a text: white, upright and of its own size.
    void SetDecal(int spriteIndex, bool stickerState, const std::string& text);
    /// Loads the brush from a record, and shows it.
    void SetBrushCursorState(const StickerItem& stickerInfo);
    /// The brush as a record.
    [[nodiscard]] StickerItem DescribeBrush() const;
    /// The place on the canvas of the body under that screen position. None on a miss.
    [[nodiscard]] std::optional<Vec3> HitTestUVPosition(Vec2 cursorPos);
    /// Puts the brush on the body under that screen position. False, and nothing changes, on a miss.
    bool MoveBrushTo(Vec2 cursorPos);
    void FlipSticker() { brushCursor->Flip(); }
    /// Each axis is kept within the range.
    void SetBrushScale(Vec3 scale) { brushCursor->SetScale(glm::clamp(scale, kSmallestScale, kLargestScale)); }
    /// Of the size, without its sign: a flipped brush stays flipped.
    void SetBrushSize(Vec3 size);
    [[nodiscard]] Vec3 BrushSize() const { return glm::abs(GetBrushScale()); }
    [[nodiscard]] Vec3 GetBrushScale() const { return brushCursor->GetScale(); }
    void AddBrushScale(Vec3 scale) { SetBrushSize(BrushSize() + scale); }
    void SetBrushPosition(Vec3 pos) { brushCursor->GetObject().SetLocalPosition(pos); }
    void AddBrushPosition(Vec3 offset) { SetBrushPosition(brushCursor->GetObject().LocalPosition() + offset); }
    void SetMoveCondition(bool condition) { CanMove = condition; }

    /// The bake. It takes at least two seconds, and the texture is the caller's.
    Task<TexturePtr> CreateTextureFromData(std::vector<StickerItem> stickers, Color bodyColor);

private:
    void NewCanvas(Material& material, Color color, bool mipmaps, int side = kTextureSide);

    /// All that decides how one sticker looks.
    struct Look {
        Mat4 pose;
        Color color;
        Sprite sprite;
        const Font* font;
        std::string text;

        bool operator==(const Look&) const = default;
    };

    void Awake() override;
    void Update() override;
    void LateUpdate() override;

    std::vector<Ref<Object>> createdDecals_;
    std::vector<Look> filmed_;
    AsyncLock semaphore_;
};

}  // namespace oncoming
