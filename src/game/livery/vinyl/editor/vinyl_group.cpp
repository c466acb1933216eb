/*
 * Hangs vinyls under one carrier object, whose transform then acts on them all, and keeps the
 * edited rows in step with that. AttachTo must come before vinyls are added, since it makes the
 * carrier. Vinyls that leave go back to the carrier's own parent.
 */
#include "game/livery/vinyl/editor/vinyl_group.h"

namespace oncoming {

using Role = VinylStickerItem::Role;

void VinylGroup::AttachTo(Object& vinylsParent) {
    if (!carrier_) carrier_ = vinylsParent.AddChild("Group");
    carrier_->SetParent(&vinylsParent);
}

void VinylGroup::ChangeGroupingState(bool checkCount) {
    if (checkCount && !edit_.rows.empty()) return;
    isGrouping_ = !isGrouping_;
    groupingButton->color = isGrouping_ ? VinylMarks::kGrouped : kWhite;
    if (carrier_) carrier_->SetLocalScale(Vec3(1));
}

void VinylGroup::CentreOn(const VinylStickerItem& sticker) {
    // Depth stays zero because a vinyl sorts by its local depth, which an offset carrier would
    // shift.
    PositionGroup({Vec2(sticker.ThisVinyl->GetObject().LocalPosition()), 0});
    carrier_->SetLocalRotation({});
    carrier_->SetLocalScale(Vec3(1));
}

void VinylGroup::AddToGroup(VinylStickerItem& sticker, bool resetTransform) {
    if (resetTransform && carrier_->ChildCount() == 0) CentreOn(sticker);
    // The role is chosen before the row is added, while an empty list still marks the first.
    sticker.Show(edit_.rows.empty() ? Role::Leader : Role::Member);
    edit_.rows.emplace_back(sticker);
    // StepLayers relies on this ascending order.
    std::ranges::stable_sort(edit_.rows, {}, [](const auto& row) { return row->Order; });
    ChildToGroup(sticker);
}

void VinylGroup::RemoveFromGroup(VinylStickerItem& sticker) {
    if (edit_.current == &sticker) return;
    Release(sticker);
    std::erase(edit_.rows, &sticker);
}

void VinylGroup::ClearGroup() {
    for (const auto& row : std::exchange(edit_.rows, {})) Release(*row);
}

void VinylGroup::Release(VinylStickerItem& sticker) {
    sticker.Show(Role::None);
    UnchildFromGroup(sticker);
}

}  // namespace oncoming
