// The buttons of the livery page, which hand an image or a font to the sticker editor.
#pragma once

#include "game/garage/appearance/kit_pack_btn_item.h"
#include "game/garage/appearance/sticker_editor.h"
#include "game/livery/canvas/brush_cursore.h"

namespace oncoming {

class StickerCatalogue : public Component {
public:
    Template PackBtnItem;  ///< Carries a `KitPackBtnItem`.
    Ref<Object> packBtnsContend;
    Ref<StickerPool> stickerPool;
    Ref<StickerEditor> editor;

    /// They start hidden, and are made only once.
    void CreateStickers();
    /// Lists that kind; `None` hides both.
    void SetLiveryState(BrushCursoreState state);
    /// For the two filter toggles: the one that goes off does nothing.
    void SetLiveryStickerState(bool state) {
        if (state) SetLiveryState(BrushCursoreState::Sticker);
    }
    void SetLiveryTextState(bool state) {
        if (state) SetLiveryState(BrushCursoreState::Text);
    }
    /// Whether the player has the price of that image. Nothing is charged; a font costs what its index's image does.
    [[nodiscard]] bool BuySticker(int index) const;
    /// Takes the mark off the current sticker's button.
    void Closelast() { Mark(nullptr); }

private:
    void PrepairKitBtn(int index, bool isSticker);
    void Choose(KitPackBtnItem& button);
    void Mark(const KitPackBtnItem* chosen);

    std::vector<Ref<KitPackBtnItem>> buttons_;
    /// Of the sticker last handed to the editor; -404 for none.
    int currentStickerIndex_ = -404;
};

}  // namespace oncoming
