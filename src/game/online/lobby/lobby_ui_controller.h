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
    /// What lets the player give the search up; gone once an opponent is found.
    Ref<Object> gameWithBotButton;
    /// Tells a player who has come back to the menu that the region chosen by hand could not be reached.
    Ref<CanvasGroup> regionRefusedPanel;
    Ref<Label> regionRefusedText;

    /// Shows the own player.
    void Initialize();
    void FoundedPlayer(int avatarIndex, const std::string& name);
    void ActivateGameWithBotPanel(bool show);
    /// `code` is one of the game manager's regions.
    void ShowRegionRefused(const std::string& code);
    void CloseRegionRefused();

private:
    void Awake() override;
};

/// Marks the panel that tells the player about the roads of the search.
class LocationInfoPanelController : public Component {};

}  // namespace oncoming
