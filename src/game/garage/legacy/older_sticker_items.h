// The font list and the catalogue tile of an earlier sticker shop.
#pragma once

#include "engine/widgets/controls/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "game/livery/canvas/sticker_pool.h"

namespace oncoming {

struct TextStickerItem {
    const Font* font = nullptr;
    int price = 0;
};

struct TextStickerPool {
    std::vector<TextStickerItem> Data;
};

class StickerItemUI : public Component {
public:
    Ref<Label> priceText;
    Ref<Label> haveNumberText;
    Ref<Image> image;
    Ref<Button> button;
    StickerInfoItem stickerInfoItem;
    int listIndex = 0;

    /// Shows the price, or else how many are owned.
    void SetActivePriceText(bool condition) {
        priceText->GetObject().SetActive(condition);
        haveNumberText->GetObject().SetActive(!condition);
    }
};

}  // namespace oncoming
