// Turns a choice from the catalogue and a touch on the surface into a placed vinyl.
#pragma once

#include "game/livery/vinyl/editor/vinyl_edit.h"

namespace oncoming {

class VinylPlacer final : public Tracked {
public:
    explicit VinylPlacer(VinylsEditor& editor) : editor_(editor) {}

    /// Invites the first touch, with a line of text.
    Ref<Object> clickIndicator;
    Ref<Label> screenMessage;
    /// Of the next new vinyl: the last colour that was applied.
    Color startingVinylColor = kWhite;

    [[nodiscard]] bool HasSelection() const { return static_cast<bool>(selectedUIVinyl_); }
    /// The selection itself stays.
    void UnmarkSelection();

    void SelectVinylUI(Object& vinylUI);
    /// With nothing in edit, the next touch creates a vinyl.
    void ChangeCurrentVinylSprite(int index);
    void Operate();
    void ChangeColor(Color color, bool onlyAlpha);
    /// Adds a new vinyl to the edit, lying on its source.
    VinylStickerItem& CreateCopy(const VinylStickerItem& source);

private:
    struct SurfaceHit {
        Vec3 uvLocalPosition;
        Vec3 point;
    };

    static constexpr float VINYL_SCALE = 5;

    std::optional<SurfaceHit> HitTestUVPosition();
    VinylStickerItem& CreateVinyl(int index);
    void PositionCurrentVinyl(Vec3 uvLocalPosition);
    Task<> StartBlinkingPointer();

    VinylsEditor& editor_;
    Ref<Object> selectedUIVinyl_;
    int lastVinylIndex_ = 0;
    Vec3 lastNonTextVinylScale_{VINYL_SCALE, VINYL_SCALE, 1};
    int indicatorShownCount_ = 0;
};

}  // namespace oncoming
