// One enemy up close: the car's figures, what each medal takes and pays, and the start of the race.
#pragma once

#include "game/ui/campaign/enemy_cards_manager.h"

namespace oncoming {

class LobbyManager;

class EnemyInfoPanel : public Component {
public:
    struct RewardUIItem {
        Ref<Label> secondText;  ///< The score that it takes.
        Ref<Label> dollarRewardText;
        Ref<Label> goldRewardText;
    };

    Ref<EnemyCardController> cardController;
    Ref<Label> descriptionText;
    Ref<Label> hpText;
    Ref<Label> maxSpeedText;
    Ref<Label> torqueText;
    RewardUIItem goldReward;
    RewardUIItem silverReward;
    RewardUIItem bronzeReward;
    Ref<CanvasGroup> canvasGroup;
    Ref<EnemyCardsManager> cardsManager;
    Ref<Button> startButton;
    /// The row of cards, hidden while this is open.
    Ref<Object> cards;
    Ref<LobbyManager> lobbyManager;

    void Activate(bool condition);
    void StartRace();

private:
    void Awake() override { startButton->onClick.AddListener(this, &EnemyInfoPanel::StartRace); }
    void LoadInfo();
};

}  // namespace oncoming
