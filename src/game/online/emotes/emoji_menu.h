// The fan of buttons from which the player sends an emote.
#pragma once

#include "engine/scene/behaviour.h"
#include "engine/widgets/image.h"
#include "engine/widgets/widget.h"
#include "game/core/ui_art_base.h"

namespace oncoming {

/// It shows itself once the player has a car.
class EmojiMenu : public Component {
public:
    Ref<Object> emojiButton, emojiClose;
    /// The layout places them as they stand when fanned out.
    std::vector<Ref<Widget>> emojis;
    Ref<UIARTBase> uiARTBase;

    void TurnActiveEmojiMenu(bool open);

private:
    void Awake() override;
    void Update() override;

    bool playersInitialized_ = false;
};

class EmojiButton : public Component {
public:
    Ref<EmojiMenu> emojiMenu;
    int emojiIndex = 0;
    Ref<Image> emojiImage;

    void SendEmoji();

private:
    void Awake() override { emojiImage->sprite = emojiMenu->uiARTBase->Emojis.at(emojiIndex); }
};

}  // namespace oncoming
