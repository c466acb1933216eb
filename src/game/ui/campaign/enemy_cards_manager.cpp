/*
 * Shows the current location's enemies as cards and hands the picked one to the info panel.
 * Opening destroys the old cards, puts a new one in the next free slot of its enemy's rating,
 * fills it from the enemy's data and the saved progress, and lets it fly into place. The location
 * must be set beforehand, and the picked enemy is passed on by its key through the game manager.
 */
#include "game/ui/campaign/enemy_cards_manager.h"

#include "engine/widgets/canvas.h"
#include "game/core/extensions.h"
#include "game/core/game_manager.h"
#include "game/ui/campaign/enemy_info_panel.h"
#include "game/ui/shell/main_back_btn_controller.h"

namespace oncoming {
namespace {

constexpr float kFlightSeconds = 0.3f;

}  // namespace

void EnemyCardsManager::Activate(bool condition) {
    Extensions::SetActiveAlpha(canvasGroup, condition);
    for (const auto& card : std::exchange(createdEnemyCards_, {})) card->GetObject().Destroy();
    const bool wasOpen = std::exchange(open_, condition);
    if (!condition) return;

    title->SetKey(GameManager::currentLocationData->locationName);
    CreateEnemyCards();
    MoveCardsToTarget();
    // Opening while already open, as when another location is picked, keeps the back entry that
    // was added the first time instead of stacking a second.
    if (!wasOpen) MainBackBTNController::AddNewPanel(this, [this] { Activate(false); });
}

void EnemyCardsManager::CreateEnemyCards() {
    std::map<EnemyRating, int> ratingCounter;
    int number = 0;
    for (auto& [key, enemy] : GameManager::currentLocationData->enemyData) {
        const EnemyCardItem& item = enemy.enemyCardItem;
        // The counter picks the slot: a rating's first enemy gets slot 0, its second slot 1. A
        // rating without slots, or with too few, makes at() throw.
        Object& slot = *cardsTargetRating.at(item.rating).at(ratingCounter[item.rating]++);
        auto& card = *createdEnemyCards_.emplace_back(slot.Instantiate(cardObject).Require<EnemyCardController>());
        SetDataToCard(card, enemy);
        ShowProgress(card, enemy);

        card.enemyIndexText->SetText(std::to_string(++number));
        // A boss uses up a number too: if the third enemy is one, the next card reads 4.
        if (item.isBoss) {
            card.enemyIndexText->SetKey("campaign.boss");
            card.indexFrameImage->color = bossFrameColor;
        }
        const VehicleDataItem performance = enemy.vehicleData.GetVehiclePerformance();
        card.horsePowerText->SetText(std::to_string(RoundToInt(performance.horsepower)));
        card.torqueText->SetText(std::to_string(RoundToInt(performance.torque)));
        card.startRaceBtn->onClick.AddListener(this, [this, nameKey = key] { ChooseCard(nameKey); });
    }
    // Slots fill from the front, so two enemies leave slots 0 and 1 on. A rating without enemies
    // counts as 0, which hides its whole row.
    for (const auto& [rating, slots] : cardsTargetRating) {
        for (int i = 0; i < std::ssize(slots); ++i) slots[i]->SetActive(i < ratingCounter[rating]);
    }
}

void EnemyCardsManager::SetDataToCard(EnemyCardController& card, const EnemyData& enemy) const {
    const EnemyCardItem& item = enemy.enemyCardItem;
    card.nameText->SetText(item.name);
    card.enemyPhotoImage->sprite = uIArtBase->EnemyAvatar(item.avatarIndex);
    card.rangImage->sprite = uIArtBase->ratingSprites.at(item.rating);
    card.vehicleImage->sprite = spriteDataBase->GetVehicleIcon(enemy.vehicleData.vehicleDataKey);
}

void EnemyCardsManager::ShowProgress(EnemyCardController& card, EnemyData& enemy) {
    using enum EnemyCardState;
    const EnemyCardState state =
        companySaves->GetEnemyState(GameManager::currentLocationData->locationIndex, enemy.enemyCardItem.name);
    enemy.defeated = state == Defeated;
    card.lockImage->SetActive(state == Locked);
    card.victoryImage->SetActive(state == Defeated);
    card.startRaceBtn->interactable = state == Open || state == Defeated;
}

void EnemyCardsManager::MoveCardsToTarget() {
    // Slots have just been switched and cards added, so the layout must run before positions are
    // read.
    Canvas::LayOutAll();
    for (const auto& card : createdEnemyCards_) {
        const Ref<Widget> widget = Widget::Of(card->GetObject());
        // Dividing by the screen scale turns a distance into canvas units: 300 at a scale of 1.5
        // is an offset of 200. The flight ends at zero, the slot's own place.
        const Vec2 start = Vec2(cardsParent->Position() - card->GetObject().Position()) / Canvas::ScreenScale();
        widget->SetOffset(start);
        Tween::Value(*widget, start, {}, kFlightSeconds, [widget](Vec2 offset) {
            widget->SetOffset(offset);
        }).SetEase(Ease::OutCirc);
    }
}

void EnemyCardsManager::ChooseCard(const std::string& key) {
    GameManager::currentEnemyName = key;
    infoPanel->Activate(true);
}

}  // namespace oncoming
