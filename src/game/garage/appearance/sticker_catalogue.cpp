/*
 * Builds one hidden button for each font and image in the pool, shows those of the kind asked for,
 * and passes the player's choice to the sticker editor. An index means something only together
 * with the kind, since fonts and images both count from 0.
 */
#include "game/garage/appearance/sticker_catalogue.h"

#include "game/core/player/data_base.h"
#include "game/garage/price_tag.h"

namespace oncoming {

void StickerCatalogue::CreateStickers() {
    if (!buttons_.empty()) return;
    for (int index = 0; index < std::ssize(stickerPool->TextStickers); ++index) PrepairKitBtn(index, false);
    for (int index = 0; index < std::ssize(stickerPool->Stickers); ++index) PrepairKitBtn(index, true);
}

void StickerCatalogue::PrepairKitBtn(int index, bool isSticker) {
    const StickerInfoItem& image = stickerPool->Stickers.at(static_cast<std::size_t>(index));
    auto& button = packBtnsContend->Instantiate(PackBtnItem).Require<KitPackBtnItem>();
    button.GetObject().name = fmt::format("{}{}", isSticker ? "Sticker" : "Font", index);
    button.myIndex = index;
    button.SetState(isSticker);
    button.myText->SetKey("garage.number", {{"index", index}});
    button.image->sprite = image.sprite;
    button.priceText->SetText(DollarText(image.price));
    if (const Font* font = stickerPool->Find(isSticker, index)->fontAsset) button.imageText->SetFont(*font);
    // The capture refers to the component itself, not to its entry in buttons_, so it stays good
    // when that vector grows.
    button.myButton->onClick.AddListener(this, [this, &button] { Choose(button); });
    button.GetObject().SetActive(false);
    buttons_.emplace_back(button);
}

void StickerCatalogue::SetLiveryState(BrushCursoreState state) {
    for (const Ref<KitPackBtnItem>& button : buttons_) {
        button->GetObject().SetActive(state ==
                                      (button->isSticker ? BrushCursoreState::Sticker : BrushCursoreState::Text));
    }
}

bool StickerCatalogue::BuySticker(int index) const {
    return DataBase::moneyData.CheckForAmountOfDollars(
        -stickerPool->Stickers.at(static_cast<std::size_t>(index)).price);
}

void StickerCatalogue::Choose(KitPackBtnItem& button) {
    const int index = button.myIndex;
    // Without enough money the choice ends here, with the mark and the editor left as they were.
    if (!BuySticker(index)) return;
    Log::Debug("Отключаю тек винил это = {}", currentStickerIndex_);
    Log::Debug("и включаю  винил  = {}", index);
    currentStickerIndex_ = index;
    Mark(&button);
    if (button.isSticker) return editor->SetDecal(index, true, "");
    // The text may be confirmed long after this call returns, so the callback holds its own copies
    // of the editor reference and the index.
    editor->AskForText(*stickerPool->Find(false, index),
                       [editor = editor, index](const std::string& text) { editor->SetDecal(index, false, text); });
}

void StickerCatalogue::Mark(const KitPackBtnItem* chosen) {
    // A null choice equals no button, which clears every mark.
    for (const Ref<KitPackBtnItem>& button : buttons_) button->myButton->Activate(button == chosen);
}

}  // namespace oncoming
