/*
 * Fills the end-of-race screen, records a win, and runs the rematch exchange between the devices
 * in a room. ShowFinishLabel drives the first half from the score and the result. For a rematch,
 * RevengeSend sets awaitsAnswer_ and asks; the other side's RevengeResive opens the panel, and the
 * answer comes back as an acceptance or a refusal. An acceptance leads to ResiveRevengeStart,
 * where reloading_ lets the scene load only once.
 */
#include "game/race/hud/finish_ui_controller.h"

#include "game/core/economy/money_manager.h"
#include "game/core/economy/player_level_manager.h"
#include "game/core/extensions.h"
#include "game/core/game_manager.h"
#include "game/core/startup/loading_screen_controller.h"
#include "game/race/setup/initialize_level.h"
#include "services/rooms/scene/network.h"

namespace oncoming {
namespace {

constexpr RemoteCall<> kAskCall{"RevengeResive"};
constexpr RemoteCall<> kAcceptCall{"ResiveRevengeStart"};
constexpr RemoteCall<> kDeclineCall{"RevengeResiveCancel"};
constexpr RemoteCall<> kWithdrawCall{"ResiveRevengeUnSend"};

constexpr int kMostRequests = 4;
// Seconds.
constexpr float kCountUpTime = 0.5f;
constexpr float kRowStagger = 0.1f;
constexpr float kContinueLock = 1;

bool IsOnline() { return GameManager::GamePlayType == GameType::multyplayer; }

Tween CountUp(const Ref<Label>& label, std::int64_t value) {
    return Extensions::SetAnimationValueRound(label, 0, static_cast<float>(value), kCountUpTime);
}

}  // namespace

void FinishUIController::Awake() {
    rematchBtn->onClick.AddListener(this, &FinishUIController::RevengeSend);
    contenueBtn->onClick.AddListener(this, &FinishUIController::Continue);
    withdrawBtn->onClick.AddListener(this, &FinishUIController::RevengeUnSend);
    // Only remembered here and shown later by ShowRewardValue, so the event has to fire before
    // ShowFinishLabel is called.
    PlayerLevelManager::setExperienceChangeEvent.AddListener(this, [this](int paid) { experiencePaid_ = paid; });
    companySaveData->Load();

    netView_ = GetObject().Require<NetworkView>();
    netView_->Handle(kAskCall, this, &FinishUIController::RevengeResive);
    netView_->Handle(kAcceptCall, this, &FinishUIController::ResiveRevengeStart);
    netView_->Handle(kDeclineCall, this, &FinishUIController::RevengeResiveCancel);
    netView_->Handle(kWithdrawCall, this, &FinishUIController::ResiveRevengeUnSend);
}

// The score must hold an entry for TypeOfScore::result, which both the medal and the main total
// read. A result that is neither a win nor a loss leaves the title as it was.
void FinishUIController::ShowFinishLabel(const RaceScore& score, MatchResult matchResult) {
    Activate(true);
    ShowResultsWithAnimation(score);
    if (matchResult == MatchResult::lose) finishTitelText->SetKey("finish.lose");
    if (matchResult == MatchResult::win) {
        finishTitelText->SetKey("finish.win");
        finishTitelText->color = winColor;
        OpenNewEnemy();
    }
    CalcPlace(score.at(TypeOfScore::result));
    ShowRewardValue(score.at(TypeOfScore::result));
}

void FinishUIController::Activate(bool condition) { Extensions::SetActiveAlpha(mainCanvasGroup, condition); }

void FinishUIController::ShowResultsWithAnimation(const RaceScore& score) {
    float delay = 0;
    for (const auto& [kind, value] : score) {
        // exchange hands this row the old delay and stores the next one, so rows start at 0, 0.1,
        // 0.2 s and so on. A fourth row starts at 0.3 s and finishes at 0.8 s. Each kind in the
        // score needs a label in scoreTexts.
        CountUp(scoreTexts.at(kind), value).SetDelay(std::exchange(delay, delay + kRowStagger));
    }
}

void FinishUIController::OpenNewEnemy() {
    LocationData& location = *GameManager::currentLocationData;
    companySaveData->SetEnemyState(location.locationIndex, location.GetEnemyCardItem().name, EnemyCardState::Defeated);
    companySaveData->SetNextisOpen(location.locationIndex);
    // One save covers both changes above, so it has to follow them.
    companySaveData->Save();
    // So that a rematch does not pay the first win's bonus again.
    location.GetCurrentEnemy()->defeated = true;
}

void FinishUIController::CalcPlace(std::int64_t total) {
    const EnemyCardItem& card = GameManager::currentLocationData->GetEnemyCardItem();
    // The comparison is strict, so a total equal to a threshold falls to the medal below. With
    // thresholds of 5000 and 3000, a total of 5000 is silver and 3000 is bronze.
    const auto beats = [&](const EnemyCardItem::ResultItem& medal) { return static_cast<float>(total) > medal.result; };
    const Color medal = beats(card.BestResult) ? goldColor : beats(card.RegulaResult) ? silverColor : bronzeColor;
    for (const Ref<Image>& image : rewardImages) image->color = medal;
}

void FinishUIController::ShowRewardValue(std::int64_t total) {
    CountUp(ratingText, experiencePaid_);
    // Gold and dollars are read at this moment, so both sums must be settled before the screen is
    // shown.
    CountUp(goldText, MoneyManager::summondGold);
    CountUp(dollartext, MoneyManager::summondDollar);
    CountUp(mainScoretext, total);
}

void FinishUIController::Continue() { InitializeLevel::instance->LeaveRoom(); }

void FinishUIController::RevengeSend() {
    rematchBtn->interactable = false;
    // Offline there is nobody to ask: the scene reloads behind the loading screen, and the request
    // limit does not apply.
    if (!IsOnline())
        return LoadingScreenController::activateEvent.Invoke(true, [] { Scene::Load(Scene::ActiveName()); });
    // The fourth request is still sent. A fifth press gets no further than disabling the button.
    if (revengeAttampt_ >= kMostRequests) return;

    netView_->Send(kAskCall, Target::Others);
    ++revengeAttampt_;
    // Marks this device as having asked, which ResiveRevengeStart checks before it obeys an
    // acceptance from someone else.
    awaitsAnswer_ = true;
    withdrawBtn->GetObject().SetActive(true);
    // Locked for a second, so a quick second tap cannot leave the room just after asking.
    contenueBtn->interactable = false;
    Extensions::AdelayCall(*this, kContinueLock, [this] { contenueBtn->interactable = true; });
}

void FinishUIController::RevengeResive() {
    Extensions::SetActiveAlpha(rematchPanel, true);
    // The player who has been asked answers through the panel instead of sending a request of
    // their own.
    rematchBtn->interactable = false;
}

void FinishUIController::RevengeStart() {
    // Sent to all, the sender included, so the accepting device reloads through the same handler
    // as the one that asked.
    if (IsOnline()) netView_->Send(kAcceptCall, Target::All);
}

void FinishUIController::ResiveRevengeStart(const RoomPlayer& sender) {
    // An acceptance counts if this device asked or if it sent the acceptance itself. One from
    // another player that answers no request is ignored.
    const bool agreed = awaitsAnswer_ || sender.actorNumber == Network::LocalPlayer().actorNumber;
    // The order matters: reloading_ is set only after the agreement test passes, so an ignored
    // message cannot block a later valid one.
    if (!agreed || std::exchange(reloading_, true)) return;
    LoadingScreenController::activateEvent.Invoke(true, {});
    Network::LoadLevel(Scene::ActiveName());
}

void FinishUIController::RevengeCancel() {
    // After declining, this player may ask for a rematch in turn.
    rematchBtn->interactable = true;
    Extensions::SetActiveAlpha(rematchPanel, false);
    netView_->Send(kDeclineCall, Target::Others);
}

void FinishUIController::RevengeResiveCancel() {
    // The request is closed, so a later acceptance from the other player no longer counts unless
    // this one asks again.
    awaitsAnswer_ = false;
    withdrawBtn->GetObject().SetActive(false);
    rematchBtn->interactable = true;
}

// An acceptance that is already on its way still counts, because its sender is reloading.
void FinishUIController::RevengeUnSend() {
    // awaitsAnswer_ is left set, which is what lets such an acceptance pass the test in
    // ResiveRevengeStart.
    withdrawBtn->GetObject().SetActive(false);
    Log::Debug("Unsend, Game play type = {}", GameManager::GamePlayType);
    if (IsOnline()) netView_->Send(kWithdrawCall, Target::Others);
}

void FinishUIController::ResiveRevengeUnSend() {
    Log::Debug("unsend resived");
    // Closes the panel that RevengeResive opened, as the request behind it has been taken back.
    Extensions::SetActiveAlpha(rematchPanel, false);
}

}  // namespace oncoming
