// Group mode: one object carries several vinyls, so that they move, turn and scale as one.
#pragma once

#include "game/livery/vinyl/editor/vinyl_edit.h"

namespace oncoming {

class VinylGroup {
public:
    explicit VinylGroup(VinylEdit& edit) : edit_(edit) {}

    /// Its colour shows the mode.
    Ref<Image> groupingButton;

    [[nodiscard]] bool IsGrouping() const { return isGrouping_; }
    /// -1 while the group is mirrored.
    [[nodiscard]] float GroupXSign() const { return carrier_ && carrier_->LocalScale().x < 0 ? -1 : 1; }
    /// What the gestures act on: the group's object, or the current vinyl's.
    [[nodiscard]] Object& Edited() const { return isGrouping_ ? *carrier_ : edit_.current->ThisVinyl->GetObject(); }

    void AttachTo(Object& vinylsParent);
    /// With `checkCount`, only while nothing is in edit.
    void ChangeGroupingState(bool checkCount);
    void AddToGroup(VinylStickerItem& sticker, bool resetTransform);
    /// The leader stays.
    void RemoveFromGroup(VinylStickerItem& sticker);
    void ChildToGroup(VinylStickerItem& sticker) { sticker.ThisVinyl->MoveUnder(*carrier_); }
    void UnchildFromGroup(VinylStickerItem& sticker) { sticker.ThisVinyl->MoveUnder(*carrier_->Parent()); }
    void ClearGroup();
    void PositionGroup(Vec3 uvLocalPosition) { carrier_->SetLocalPosition(uvLocalPosition); }
    void Mirror() { carrier_->SetLocalScale(carrier_->LocalScale() * Vec3(-1, 1, 1)); }
    /// Puts the group's object, upright and unscaled, where that vinyl is.
    void CentreOn(const VinylStickerItem& sticker);

private:
    void Release(VinylStickerItem& sticker);

    VinylEdit& edit_;
    Ref<Object> carrier_;
    bool isGrouping_ = false;
};

}  // namespace oncoming
