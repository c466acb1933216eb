/*
 * Fills in the two player cards and switches the panels of the search; the lobby manager decides
 * when.
 */
#include "game/online/lobby/lobby_ui_controller.h"

#include "game/core/extensions.h"
#include "game/core/player/data_base.h"
#include "vehicle/dashboard/info_label.h"

namespace oncoming {

// The avatar and name come from the saved player data, so the first fill waits until that is
// loaded.
void LobbyUIController::Awake() {
    DataBase::WhenLoaded(this, [this] { Initialize(); });
}

void LobbyUIController::Initialize() {
    firstPlayerImage->sprite = uIART->PlayerAvatar(DataBase::playerMainData.avatarIndex.Value());
    firstPlayerNameText->SetText(DataBase::playerMainData.playerName.Value());
}

// Undoes the look of waiting in one go: the spinner, the bot offer and its button go as the
// opponent's card is filled.
void LobbyUIController::FoundedPlayer(int avatarIndex, const std::string& name) {
    loadingIcon->SetActive(false);
    secondPlayerImage->sprite = uIART->PlayerAvatar(avatarIndex);
    secondPlayerImage->color = kWhite;
    secondPlayerNameText->SetText(name);
    ActivateGameWithBotPanel(false);
    gameWithBotButton->SetActive(false);
    InfoLabel::Hide();
}

void LobbyUIController::ActivateGameWithBotPanel(bool show) { Extensions::SetActiveAlpha(gameWithBotPanel, show); }

void LobbyUIController::ShowRegionRefused(const std::string& code) {
    // The code becomes part of a text key: `eu` is looked up as `region.eu`.
    regionRefusedText->SetKey("online.region_refused", {{"region", Localization::Get("region." + code)}});
    Extensions::SetActiveAlpha(regionRefusedPanel, true);
}

void LobbyUIController::CloseRegionRefused() { Extensions::SetActiveAlpha(regionRefusedPanel, false); }

}  // namespace oncoming
