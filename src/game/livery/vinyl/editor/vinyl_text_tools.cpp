/*
 * Copies the typed words and chosen font to the current vinyl, and fills the input controls from a
 * row when it is opened.
 */
#include "game/livery/vinyl/editor/vinyl_text_tools.h"

#include "game/core/legacy/v.h"

namespace oncoming {

void VinylTextTools::OnTextEntered() {
    if (Vinyl* vinyl = edit_.CurrentVinyl()) vinyl->text->SetText(inputText->Text());
}

void VinylTextTools::ChangeFontIndex(int fontIndex) {
    SelectFontInList(fontIndex);
    // Kept even with no vinyl in edit, so that Apply can give this font to the next text vinyl.
    lastFontIndex_ = fontIndex;
    Vinyl* vinyl = edit_.CurrentVinyl();
    if (!vinyl || !V::fonts.at(fontIndex)) return;
    vinyl->text->SetFont(*V::fonts[fontIndex]);
    edit_.current->fontIndex = fontIndex;
}

void VinylTextTools::Apply() {
    OnTextEntered();
    ChangeFontIndex(lastFontIndex_);
}

void VinylTextTools::Open(const VinylStickerItem& sticker) {
    vinylTextUI->SetActive(sticker.isText);
    if (!sticker.isText) return;
    inputText->SetText(sticker.text);
    SelectFontInList(lastFontIndex_ = sticker.fontIndex);
    italicToggle->SetOn(sticker.italic);
    boldToggle->SetOn(sticker.bold);
}

}  // namespace oncoming
