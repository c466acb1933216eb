// The words and the font of a text vinyl.
#pragma once

#include "engine/widgets/controls/input_field.h"
#include "engine/widgets/controls/toggle.h"
#include "game/livery/vinyl/editor/font_list.h"
#include "game/livery/vinyl/editor/vinyl_edit.h"

namespace oncoming {

class VinylTextTools {
public:
    explicit VinylTextTools(VinylEdit& edit) : edit_(edit) {}

    Ref<Object> vinylTextUI;
    Ref<InputField> inputText;
    /// They only show the style of the vinyl that was opened.
    Ref<Toggle> italicToggle;
    Ref<Toggle> boldToggle;
    FontList fonts;

    void OnTextEntered();
    void ShowFontList() const { fonts.Show(true); }
    void ChangeFont(const Object& parentIndex) { ChangeFontIndex(std::stoi(parentIndex.name)); }
    void ChangeFontIndex(int fontIndex);
    void SelectFontInList(int fontIndex) const { fonts.Select(fontIndex); }
    void SetFontStyle() {}

    /// Gives the current vinyl the typed text and the last font.
    void Apply();
    /// Shows the row's text and style, or hides the tools for an image.
    void Open(const VinylStickerItem& sticker);

private:
    VinylEdit& edit_;
    int lastFontIndex_ = 0;
};

}  // namespace oncoming
