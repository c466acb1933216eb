// What the appearance screen asks of the editor that places stickers on the car.
#pragma once

#include "engine/scene/component.h"
#include "game/livery/canvas/sticker_pool.h"

namespace oncoming {

class StickerEditor : public Component {
public:
    /// The player has gone to another page, or left the screen.
    virtual void Leave() = 0;
    /// Lets the player type a text in that font. `confirmed` runs once at most.
    virtual void AskForText(const StickerInfoItem& font, std::function<void(const std::string&)> confirmed) = 0;
    /// Cancels an edit in progress and loads the brush; the next touch on the car places it.
    virtual void SetDecal(int index, bool isSticker, const std::string& text) = 0;
    /// Opens the editor on the stickers that the car has.
    virtual void EditPlacedStickers() = 0;
};

}  // namespace oncoming
