#include "game/livery/editor/livery_saver_ui.h"

namespace oncoming {
namespace {

void Remove(const Ref<Object>& object) {
    if (!object) return;
    object->SetActive(false);
    object->Destroy();
}

}  // namespace

void CreatedStickerItemUI::SetStickerState(bool state) {
    image->GetObject().SetActive(state);
    text->GetObject().SetActive(!state);
}

void LiverySaverUI::ClearUIdecals() {
    for (const Ref<CreatedStickerItemUI>& row : std::exchange(createdUIdecals_, {})) Remove(row->GetObject());
    edited_ = nullptr;
}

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

    std::vector<StickerItem> records = currentStickers_ = Records();
    std::ranges::stable_sort(records, {}, &StickerItem::layer);
    for (const StickerItem& record : records) {
        if (!CreateUISticker(record)) unlisted_.push_back(record);
    }
    // Such a row keeps its place in the drawing order, after those whose layers are below it.
    for (const Ref<CreatedStickerItemUI>& row : createdUIdecals_) {
        const int layer = row->stickerItem.layer;
        if (layer < 0 || layer >= std::ssize(createdUIdecals_)) {
            Log::Debug("Layer Index = {} Created decals count = {}", layer, createdUIdecals_.size());
        }
    }
    RefreshUIStickerIndexes();
    interrupted.Invoke();
}

bool LiverySaverUI::FollowRecords() {
    const bool replaced = currentVehicle_ && Records() != currentStickers_;
    if (replaced) LoadStickers(*currentVehicle_);
    return replaced;
}

bool LiverySaverUI::CreateUISticker(const StickerItem& stickerInfo) {
    if (!liveryCreator->stickerPool->Find(stickerInfo.isSticker, stickerInfo.index)) {
        Log::Debug("Index out of range = {}", stickerInfo.index);
        return false;
    }
    auto& row = contend->Instantiate(rowTemplate).Require<CreatedStickerItemUI>();
    row.button->onClick.AddListener(this, [this, &row] { ChooseSticker(row); });
    row.deleteBtn->onClick.AddListener(this, [this, &row] { DelteSticker(row); });
    Place(row, stickerInfo);
    createdUIdecals_.emplace_back(row);
    return true;
}

void LiverySaverUI::Place(CreatedStickerItemUI& row, const StickerItem& stickerInfo) {
    Remove(std::exchange(row.createdDecal, liveryCreator->CreateNewSticker(stickerInfo)));
    row.stickerItem = stickerInfo;

    const StickerInfoItem& entry = *liveryCreator->stickerPool->Find(stickerInfo.isSticker, stickerInfo.index);
    row.SetStickerState(stickerInfo.isSticker);
    row.image->color = row.text->color = stickerInfo.color.ToColor();
    row.image->sprite = entry.sprite;
    row.text->SetText(stickerInfo.text);
    if (entry.fontAsset) row.text->SetFont(*entry.fontAsset);
}

CreatedStickerItemUI* LiverySaverUI::AddNewSticker(const StickerItem& stickerItem) {
    FollowRecords();
    const bool shown = CreateUISticker(stickerItem);
    if (!shown) {
        // Kept, like a stored record that the catalogue cannot show.
        Log::Debug("Created Decal is null");
        unlisted_.push_back(stickerItem);
    }
    Save();
    if (!shown) return nullptr;
    return createdUIdecals_.back().Get();
}

void LiverySaverUI::ChooseSticker(CreatedStickerItemUI& row) {
    if (FollowRecords() || edited_ == &row) return;
    edited_ = row;
    RefreshUIStickerIndexes();
    editBegan.Invoke(row.stickerItem);
}

void LiverySaverUI::FinishEdit(const StickerItem& stickerItem) {
    if (FollowRecords()) return;
    Place(*std::exchange(edited_, nullptr), stickerItem);
    Save();
}

void LiverySaverUI::CancelEdit() {
    edited_ = nullptr;
    RefreshUIStickerIndexes();
}

void LiverySaverUI::DelteSticker(CreatedStickerItemUI& row) {
    if (FollowRecords()) return;
    edited_ = nullptr;
    std::erase(createdUIdecals_, &row);
    Remove(row.createdDecal);
    Remove(row.GetObject());
    Save();
    interrupted.Invoke();
}

void LiverySaverUI::MoveEdited(int offset) {
    if (FollowRecords() || !edited_) return;
    const int from = edited_->stickerItem.layer;
    if (from + offset < 0 || from + offset >= std::ssize(createdUIdecals_)) return;
    std::swap(createdUIdecals_[from], createdUIdecals_[from + offset]);
    Save();
}

void LiverySaverUI::RefreshUIStickerIndexes() {
    for (std::int16_t layer = 0; const Ref<CreatedStickerItemUI>& row : createdUIdecals_) {
        const bool edited = row == edited_;
        row->stickerItem.layer = layer;
        row->numText->SetText(std::to_string(layer));
        row->button->Activate(edited);
        row->GetObject().name = fmt::format("Layer{}", layer);
        row->GetObject().SetSiblingIndex(layer);
        row->createdDecal->SetActive(!edited);
        (edited ? liveryCreator->brushCursor->GetObject() : *row->createdDecal).SetSiblingIndex(layer);
        ++layer;
    }
}

void LiverySaverUI::Save() {
    RefreshUIStickerIndexes();
    currentStickers_.clear();
    for (const Ref<CreatedStickerItemUI>& row : createdUIdecals_) currentStickers_.push_back(row->stickerItem);
    currentStickers_.insert(currentStickers_.end(), unlisted_.begin(), unlisted_.end());
    Records() = currentStickers_;
    vehicleDataPool->Save(*currentVehicle_);
}

}  // namespace oncoming
