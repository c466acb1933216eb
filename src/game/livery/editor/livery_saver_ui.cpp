/*
 * Keeps the editor's rows, the stickers on the canvas and the car's stored records in step. Rows
 * stand in drawing order while records stay in the order of making, and each row carries its
 * making number to link the two. Adding, choosing, finishing, deleting and moving first compare
 * the stored records with a snapshot, and reload everything if they differ. Changes to the list
 * then go through `Save`, which renumbers the layers, rebuilds the records and renews the
 * snapshot.
 */
#include "game/livery/editor/livery_saver_ui.h"

#include <numeric>

namespace oncoming {
namespace {

// An empty reference is accepted, so callers need not check whether a row had a sticker.
void Remove(const Ref<Object>& object) {
    if (!object) return;
    object->SetActive(false);
    object->Destroy();
}

}  // namespace

void CreatedStickerItemUI::SetStickerState(bool state) {
    currentStickerState = state;
    image->GetObject().SetActive(state);
    text->GetObject().SetActive(!state);
}

// Removes the rows only; `LoadStickers` clears the stickers on the canvas separately.
void LiverySaverUI::ClearUIdecals() {
    for (const Ref<CreatedStickerItemUI>& row : std::exchange(createdUIdecals_, {})) {
        row->button->onClick.RemoveAllListeners();
        Remove(row->GetObject());
    }
    choosedDecalBtnIndex = LiveryCreator::kNothing;
}

// Only the first slot is used, and it is created if the car has none. A car must have been loaded,
// as `value()` throws otherwise. The reference leads into the pool itself, so assigning to it
// changes the stored data.
std::vector<StickerItem>& LiverySaverUI::Records() const {
    std::vector<LiverySlotItem>& slots = vehicleDataPool->Data.at(currentVehicle_.value()).stickerSlots;
    if (slots.empty()) slots.emplace_back();
    return slots.front().stickers;
}

void LiverySaverUI::LoadStickers(VehicleName currentVehicle) {
    liveryCreator->ClearAllStickers();
    ClearUIdecals();
    unlisted_.clear();
    currentVehicle_ = currentVehicle;
    currentStickers_ = Records();
    // New stickers are numbered from here, after every loaded record: with three records the next
    // one gets 3.
    made_ = static_cast<int>(currentStickers_.size());

    // The rows go in the order of drawing; the records keep theirs.
    std::vector<int> byLayer(currentStickers_.size());
    // Sorts positions instead of records, so each row still knows its record. Layers 2, 0, 1 give
    // the positions 1, 2, 0; equal layers stay in the order of making.
    std::iota(byLayer.begin(), byLayer.end(), 0);
    std::ranges::stable_sort(byLayer, {}, [this](int made) { return currentStickers_[made].layer; });
    for (const int made : byLayer) {
        const StickerItem& record = currentStickers_[made];
        // Not an error: it may have come from a newer game, with a larger catalogue.
        if (!liveryCreator->stickerPool->Find(record.isSticker, record.index)) {
            Log::Debug("Index out of range = {}", record.index);
            unlisted_.push_back({made, record});
            continue;
        }
        // Neither call returns null here, because the index has just been found in the catalogue.
        CreateUISticker(record, *liveryCreator->CreateNewSticker(record))->madeAt_ = made;
    }
    // Such a row keeps its place in the drawing order, after those whose layers are below it.
    for (const Ref<CreatedStickerItemUI>& row : createdUIdecals_) {
        const int layer = row->stickerItem.layer;
        if (layer < 0 || layer >= std::ssize(createdUIdecals_)) {
            Log::Debug("Layer Index = {} Created decals count = {}", layer, createdUIdecals_.size());
        }
    }
    // Rows are renumbered from 0 without gaps, but the snapshot keeps the stored layers. It must,
    // or the next comparison would see a difference and reload again.
    RefreshUIStickerIndexes();
    interrupted.Invoke();
}

bool LiverySaverUI::FollowRecords() {
    // The check for a car comes first because `Records` needs one. After a true result the old
    // rows are gone, so callers must not touch a row they were given.
    const bool replaced = currentVehicle_ && Records() != currentStickers_;
    if (replaced) LoadStickers(*currentVehicle_);
    return replaced;
}

CreatedStickerItemUI& LiverySaverUI::CreateStickerItemUI(const Sprite& sprite, Color color,
                                                         const StickerItem& stickerInfo, Object& createdSticker,
                                                         int listIndex) {
    auto& row = contend->Instantiate(rowTemplate).Require<CreatedStickerItemUI>();
    Place(row, stickerInfo, createdSticker);
    row.image->sprite = sprite;
    row.image->color = color;
    row.listIndex = listIndex;
    row.numText->SetText(std::to_string(listIndex));
    return row;
}

CreatedStickerItemUI* LiverySaverUI::CreateUISticker(const StickerItem& stickerInfo, Object& createdSticker) {
    const StickerInfoItem* entry = liveryCreator->stickerPool->Find(stickerInfo.isSticker, stickerInfo.index);
    if (!entry) {
        Log::Debug("Index out of range = {}", stickerInfo.index);
        return nullptr;
    }
    CreatedStickerItemUI& row = CreateStickerItemUI(entry->sprite, stickerInfo.color.ToColor(), stickerInfo,
                                                    createdSticker, static_cast<int>(createdUIdecals_.size()));
    row.button->onClick.AddListener(this, [this, &row] { ChooseSticker(row); });
    row.deleteBtn->onClick.AddListener(this, [this, &row] { DelteSticker(row); });
    createdUIdecals_.emplace_back(row);
    return &row;
}

// The catalogue must hold the index, since the entry is used unchecked. The row's previous sticker
// is removed as the new one takes its place; a fresh row has none.
void LiverySaverUI::Place(CreatedStickerItemUI& row, const StickerItem& stickerInfo, Object& createdSticker) {
    Remove(std::exchange(row.createdDecal, createdSticker));
    row.stickerItem = stickerInfo;

    const StickerInfoItem& entry = *liveryCreator->stickerPool->Find(stickerInfo.isSticker, stickerInfo.index);
    row.SetStickerState(stickerInfo.isSticker);
    row.image->color = row.text->color = stickerInfo.color.ToColor();
    row.image->sprite = entry.sprite;
    row.text->SetText(stickerInfo.text);
    if (entry.fontAsset) row.text->SetFont(*entry.fontAsset);
}

CreatedStickerItemUI* LiverySaverUI::AddNewSticker(const StickerItem& stickerItem, Object* createdDecal) {
    Ref<Object> decal = createdDecal;
    // A restore has cleared the canvas: the sticker goes on the restored list.
    if (FollowRecords() && decal) decal = liveryCreator->CreateNewSticker(stickerItem);
    // Taken after the comparison, because a reload resets the counter.
    const int made = made_++;
    CreatedStickerItemUI* row = decal ? CreateUISticker(stickerItem, *decal) : nullptr;
    if (row) {
        row->madeAt_ = made;
    } else {
        // Kept, like a stored record that the catalogue cannot show.
        Log::Debug("Created Decal is null");
        Remove(decal);
        unlisted_.push_back({made, stickerItem});
    }
    Save();
    if (row) added.Invoke(*row);
    return row;
}

void LiverySaverUI::ChooseSticker(CreatedStickerItemUI& row) {
    // The comparison must come first, as a reload destroys `row`. A visible frame means this row
    // is already being edited, and its edit is not restarted.
    if (FollowRecords() || !row.createdDecal || row.frame->ActiveSelf()) return;
    choosedDecalBtnIndex = row.listIndex;
    RefreshUIStickerIndexes();
    editBegan.Invoke(row.stickerItem);
}

void LiverySaverUI::FinishEdit(const StickerItem& stickerItem, Object* placed) {
    const Ref<Object> decal = placed;
    // If a reload or a cancel has ended the edit, no row will take the placed sticker, so it is
    // removed.
    if (FollowRecords() || !EditMode() || !decal) return Remove(decal);
    // Edit mode ends before the save, so that the refresh shows the new sticker and hides the
    // frame. The row keeps its making number, and with it its record's place.
    CreatedStickerItemUI& row = *createdUIdecals_.at(std::exchange(choosedDecalBtnIndex, LiveryCreator::kNothing));
    Place(row, stickerItem, *decal);
    Save();
}

void LiverySaverUI::CancelEdit() {
    // Nothing is saved: the record was not touched, and layer moves were saved as they happened.
    choosedDecalBtnIndex = LiveryCreator::kNothing;
    RefreshUIStickerIndexes();
}

void LiverySaverUI::DelteSticker(CreatedStickerItemUI& row) {
    if (FollowRecords()) return;
    // Ends an edit of any row, as the list places after the deleted one shift.
    choosedDecalBtnIndex = LiveryCreator::kNothing;
    std::erase(createdUIdecals_, &row);
    Remove(row.createdDecal);
    Remove(row.GetObject());
    Save();
    interrupted.Invoke();
}

void LiverySaverUI::MoveEdited(int offset) {
    if (FollowRecords() || !EditMode()) return;
    const int to = choosedDecalBtnIndex + offset;
    if (to < 0 || to >= std::ssize(createdUIdecals_)) return;
    std::swap(createdUIdecals_[choosedDecalBtnIndex], createdUIdecals_[to]);
    // The choice follows the row. With row 2 edited, an offset of -1 swaps rows 2 and 1 and leaves
    // 1 chosen; at either end the move is ignored.
    choosedDecalBtnIndex = to;
    Save();
}

void LiverySaverUI::TurnOffAllFrames() {
    for (const Ref<CreatedStickerItemUI>& row : createdUIdecals_) row->frame->SetActive(false);
}

// Makes each row's list place its layer, whatever it held before. Each row must have a sticker on
// the canvas.
void LiverySaverUI::RefreshUIStickerIndexes() {
    TurnOffAllFrames();
    for (int layer = 0; const Ref<CreatedStickerItemUI>& row : createdUIdecals_) {
        const bool edited = layer == choosedDecalBtnIndex;
        row->listIndex = layer;
        row->stickerItem.layer = static_cast<std::int16_t>(layer);
        row->numText->SetText(std::to_string(layer));
        row->frame->SetActive(edited);
        row->GetObject().name = fmt::format("Layer{}", layer);
        row->GetObject().SetSiblingIndex(layer);
        // The brush shares a parent with the stickers, so it can take the hidden one's place in
        // the drawing order. With row 1 of 3 edited, that order is sticker 0, brush, sticker 2.
        row->createdDecal->SetActive(!edited);
        (edited ? liveryCreator->brushCursor->GetObject() : *row->createdDecal).SetSiblingIndex(layer);
        ++layer;
    }
}

void LiverySaverUI::Save() {
    RefreshUIStickerIndexes();
    // A copy, since its records are moved out below while `unlisted_` must survive for the next
    // save.
    std::vector<Unlisted> made = unlisted_;
    for (const Ref<CreatedStickerItemUI>& row : createdUIdecals_) made.push_back({row->madeAt_, row->stickerItem});
    // Making numbers are unique but may have gaps after a delete; only their order matters. Rows
    // numbered 2 and 0 with an unlisted 1 are stored as 0, 1, 2.
    std::ranges::sort(made, {}, &Unlisted::madeAt);
    currentStickers_.clear();
    for (Unlisted& sticker : made) currentStickers_.push_back(std::move(sticker.record));
    // Snapshot and stored list are now equal, so the editor's own change does not look like a
    // restore.
    Records() = currentStickers_;
    vehicleDataPool->Save(*currentVehicle_);
}

}  // namespace oncoming
