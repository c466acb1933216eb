// The livery canvas: stickers laid out flat in the body's texture space, and filmed into the body's texture.
// In the garage it is live on the shown car; elsewhere it bakes one car's livery at a time.
#pragma once

#include "engine/base/async_lock.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "game/core/cars/vehicle_data.h"
#include "game/livery/canvas/brush_cursore.h"

namespace oncoming {

class LiveryCreator : public Component {
public:
    static constexpr int kTextureSide = 2048;

    static inline Ref<LiveryCreator> instance;

    /// The parent of the brush and of every sticker; later siblings are drawn on top.
    Ref<Object> brushContainer;
    Ref<BrushCursore> brushCursor;
    Ref<Camera> canvasCam;
    MaterialPtr canvasMaterial;
    Ref<StickerPool> stickerPool;
    /// Makes an object with a `BrushCursore`: a placed sticker is a brush that has been left where it stood.
    Template stickerTemplate;

    /// The garage's car has taken the canvas; its stickers are yet to be put on it.
    Event<VehicleName> carShown;

    /// Gives `material` a fresh canvas texture, over that colour.
    void SetNewMaterial(Material& material, Color color);
    /// Null, with an error in the log, for an index that the catalogue lacks.
    Object* CreateNewSticker(const StickerItem& sticker);
    void ClearAllStickers();

    /// The bake. It takes at least two seconds, and the texture is the caller's.
    Task<TexturePtr> CreateTextureFromData(std::vector<StickerItem> stickers, Color bodyColor);

private:
    /// All that decides how one sticker looks.
    struct Look {
        Mat4 pose;
        Color color;
        Sprite sprite;
        const Font* font;
        std::string text;

        bool operator==(const Look&) const = default;
    };

    void Awake() override { instance = this; }
    void LateUpdate() override;

    std::vector<Ref<Object>> createdDecals_;
    std::vector<Look> filmed_;
    AsyncLock semaphore_;
};

}  // namespace oncoming
