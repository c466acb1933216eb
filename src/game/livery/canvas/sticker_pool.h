// The catalogue of what can be put on a car. Saved stickers hold indexes into it, so its lists only grow.
#pragma once

#include <string>
#include <vector>

#include "engine/base/ref.h"
#include "engine/render/sprite.h"
#include "engine/widgets/text/font.h"

namespace oncoming {

struct StickerInfoItem {
    Sprite sprite;
    int price = 0;
    std::string name;
    const Font* fontAsset = nullptr;
};

struct StickerPool final : Tracked {
    std::vector<StickerInfoItem> Stickers;
    /// The fonts. There are never more of them than images.
    std::vector<StickerInfoItem> TextStickers;

    // For filling the catalogue.
    void AddSprites(const std::vector<Sprite>& sprites) {
        for (const Sprite& sprite : sprites) Stickers.emplace_back().sprite = sprite;
    }
    void AddFonts(const std::vector<const Font*>& fonts) {
        for (const Font* font : fonts) TextStickers.emplace_back().fontAsset = font;
    }
    /// Makes every image free.
    void SetPrices() {
        for (StickerInfoItem& item : Stickers) item.price = 0;
    }

    /// Null for an index outside the list.
    [[nodiscard]] const StickerInfoItem* Find(bool isSticker, int index) const {
        const auto& list = isSticker ? Stickers : TextStickers;
        return index >= 0 && index < std::ssize(list) ? &list[index] : nullptr;
    }
};

}  // namespace oncoming
