// The screen at the end of a race: result, score, medal and rewards, and the ways on to the menu or a rematch.
#pragma once

#include "engine/scene/behaviour.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "game/core/campaign/company_save_data_base.h"
#include "game/core/player/statistics_data.h"
#include "services/rooms/scene/network_view.h"

namespace oncoming {

class FinishUIController : public Component {
public:
    OrderedMap<TypeOfScore, Ref<Label>> scoreTexts;
    Ref<Label> mainScoretext;
    Ref<Label> ratingText;  ///< Shows the experience.
    Ref<Label> goldText;
    Ref<Label> dollartext;
    Ref<Label> finishTitelText;
    Color winColor = kWhite;
    Color goldColor;
    Color silverColor;
    Color bronzeColor;
    /// They take the medal's colour.
    std::vector<Ref<Image>> rewardImages;
    Ref<CanvasGroup> mainCanvasGroup;
    Ref<Button> rematchBtn;
    Ref<Button> contenueBtn;
    /// Shown while a request for a rematch can be taken back.
    Ref<Button> withdrawBtn;
    /// Shown to the player who is asked for a rematch.
    Ref<CanvasGroup> rematchPanel;
    Injected<CompanySaveDataBase> companySaveData{this};

    void ShowFinishLabel(const RaceScore& score, MatchResult matchResult);
    /// Fades the screen in or out.
    void Activate(bool condition);

    void Continue();
    /// Offline, races again at once; online, asks the opponent.
    void RevengeSend();
    /// Accept, decline, and take a request back.
    void RevengeStart();
    void RevengeCancel();
    void RevengeUnSend();

private:
    void Awake() override;

    void ShowResultsWithAnimation(const RaceScore& score);
    void OpenNewEnemy();
    void CalcPlace(std::int64_t total);
    void ShowRewardValue(std::int64_t total);

    void RevengeResive();
    void ResiveRevengeStart(const RoomPlayer& sender);
    void RevengeResiveCancel();
    void ResiveRevengeUnSend();

    Ref<NetworkView> netView_;
    int experiencePaid_ = 0;
    int revengeAttampt_ = 0;
    bool awaitsAnswer_ = false;
    bool reloading_ = false;
};

}  // namespace oncoming
