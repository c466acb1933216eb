/*
 * Keeps a surface's rows so that a row's order matches its index in the list, its place in the
 * column and its vinyl's depth. Steps and deletions change the list first and then call Renumber,
 * which brings the rest into line. UpdateStickers must have chosen a column before CreateSticker
 * hangs a row in it.
 */
#include "game/livery/vinyl/editor/vinyl_list.h"

#include "game/livery/vinyl/records/vinyls_utility.h"

namespace oncoming {

// Gives the old orders in their new sequence, with the members gathered into one block. `members`
// must be ascending and hold the leader. With 5 rows, members 1 and 3, leader 1 and step 1, the
// others are 0, 2, 4, the block goes in at 2, and the result is 0, 2, 1, 3, 4.
std::vector<int> StepLayers(int count, const std::vector<int>& members, int leader, int step) {
    std::vector<int> sequence;
    for (int order = 0; order < count; ++order) {
        if (!std::ranges::binary_search(members, order)) sequence.push_back(order);
    }
    const auto behindLeader = std::ranges::find(members, leader) - members.begin();
    // The clamp stops the block at either end of the list.
    const auto first = std::clamp<std::ptrdiff_t>(leader + step - behindLeader, 0, std::ssize(sequence));
    sequence.insert(sequence.begin() + first, members.begin(), members.end());
    return sequence;
}

void VinylList::UpdateStickers() {
    Ref<Object>& column = allStickersParents_[edit_.surface.type];
    // DeleteStickers leaves the key with a null column, so the column is tested and not the key.
    if (!column) {
        column = allStickersHolder->Instantiate(stickerParentTemplate);
        column->name = NameOf(edit_.surface.type);
    }
    currentStickersParent_ = column;
    for (const auto& [type, other] : allStickersParents_) {
        if (other) other->SetActive(other == column);
    }
    UpdateStickersScroll();
}

VinylStickerItem& VinylList::CreateSticker(ITemplateFactory& factory) {
    auto& row = factory.Instantiate<VinylStickerItem>(stickerTemplate, *currentStickersParent_);
    row.Order = Count();
    row.UpdateOrder();
    allStickers_.emplace_back(row);
    // This shows the list, so that the first row too has woken before it is marked.
    UpdateStickersScroll();
    return row;
}

void VinylList::UpdateStickersScroll() {
    vinylsCountLabel->SetText(fmt::format("{}/{}", Count(), edit_.surface.maxVinylsCount));
    stickersBackground->SetActive(Count() > 0);
    groupingControl->SetActive(Count() > 1);
}

void VinylList::Step(int step) {
    if (edit_.rows.empty()) return;
    std::vector<int> members;
    for (const auto& row : edit_.rows) members.push_back(row->Order);
    VinylRowList moved;
    for (const int order : StepLayers(Count(), members, edit_.current->Order, step))
        moved.push_back(allStickers_.at(order));
    allStickers_ = std::move(moved);
    // Until this runs, the moved rows still carry their old orders.
    Renumber();
}

void VinylList::Renumber() {
    for (int order = 0; const auto& row : allStickers_) {
        row->Order = order++;
        ReorderSticker(*row);
    }
}

void VinylList::ReorderSticker(VinylStickerItem& sticker) {
    const Object& vinyl = sticker.ThisVinyl->GetObject();
    // Only the depth changes: order 3 puts the vinyl at -0.03. The position is copied afterwards
    // so that it includes this.
    sticker.ThisVinyl->Place(vinyl.LocalPosition(), sticker.Order);
    sticker.position = vinyl.LocalPosition();
    sticker.GetObject().SetSiblingIndex(sticker.Order);
    sticker.UpdateOrder();
    if (sticker.IsSaved()) SaveOneVinyl(sticker);
}

void VinylList::SaveOneVinyl(VinylStickerItem& sticker) { VinylsUtility::ParseVinylToStickerItem(sticker, false); }

void VinylList::DeleteOneSticker(VinylStickerItem& sticker) {
    sticker.ThisVinyl->GetObject().Destroy();
    sticker.GetObject().Destroy();
    std::erase(allStickers_, &sticker);
    // Closes the gap: with order 1 gone from 0 to 3, rows 2 and 3 become 1 and 2.
    Renumber();
}

void VinylList::DeleteStickers(bool all) {
    for (auto& [type, column] : allStickersParents_) {
        if (column && (all || type == edit_.surface.type)) std::exchange(column, nullptr)->Destroy();
    }
    allStickers_.clear();
}

void VinylList::Close() {
    // The column is only hidden, not destroyed.
    if (currentStickersParent_) currentStickersParent_->SetActive(false);
    allStickers_.clear();
}

}  // namespace oncoming
