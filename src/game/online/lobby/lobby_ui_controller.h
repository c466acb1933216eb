// The screens of the search for an opponent: the choice of a location, and the two players.
#pragma once

#include "engine/scene/behaviour.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "game/core/ui_art_base.h"

namespace oncoming {

class LobbyUIController : public Component {
public:
    Ref<Image> firstPlayerImage, secondPlayerImage;
    Ref<Label> firstPlayerNameText, secondPlayerNameText;
    Ref<Object> loadingIcon;
    /// The search, the choice of a location, and the offer of a race against a bot.
    Ref<CanvasGroup> canvasGroup, mainCanvasGroup, gameWithBotPanel;
    Ref<UIARTBase> uIART;

    /// Shows the own player.
    void Initialize();
    void FoundedPlayer(int avatarIndex, const std::string& name);
    void ActivateGameWithBotPanel(bool show);

private:
    void Awake() override;
};

}  // namespace oncoming
