/*
 * Drives a flat map on which a location is first picked and then confirmed. Picking passes the map
 * number to the lobby manager and shows how many enemies wait there; confirming swaps the map
 * titles for the location's picture and its panel of cards. Beside this, it shows the player's
 * chosen car and can put an enemy's car in its place.
 */
#include "game/ui/campaign/legacy/location_map_screen.h"

#include "game/core/extensions.h"
#include "game/garage/choosing/change_vehicle_manager.h"
#include "game/garage/choosing/panel_with_all_cars.h"
#include "game/online/lobby/lobby_manager.h"

namespace oncoming {
// Empty references are skipped, so a list may have gaps.
void LocationMapScreen::ActivateAll(const std::vector<Ref<Object>>& objects, bool active) {
    for (const Ref<Object>& object : objects) {
        if (object) object->SetActive(active);
    }
}

void LocationMapScreen::Awake() {
    if (!lobbyManager) lobbyManager = Scene::Find<LobbyManager>();
    chooseMapBtn->onClick.AddListener(this, &LocationMapScreen::ChooseLocation);
    if (chooseEnemyBtn) chooseEnemyBtn->onClick.AddListener(this, &LocationMapScreen::StartLevel);
    vehicleChooseBTN->onClick.AddListener(this, &LocationMapScreen::OpenChooseVehiclePanel);
    MainBackBTNController::activateBackBtn.Invoke(false);
    MainBackBTNController::activateMainMenuBtn.Invoke(false);
    MainBackBTNController::ClearQueue();
    changeVehicleManager->onVehicleChoosed.AddListener(this, &LocationMapScreen::SetDefaultToVehicleChooseBtn);
}

void LocationMapScreen::ChooseMap(int index) {
    lobbyManager->MapNumber = choosedMapIndex_ = index;
    if (index < 0 || index >= std::ssize(enemyDataBase)) return Log::Error("Index out of range");
    enemyInLocation->SetText(std::to_string(enemyDataBase[index].data.size()));
}

void LocationMapScreen::ChooseLocation() {
    // Catches the starting value of -404, when nothing has been picked, and also an index that
    // ChooseMap has logged as out of range but kept.
    if (choosedMapIndex_ < 0 || choosedMapIndex_ >= std::ssize(enemyDataBase)) return;
    // All pictures go off first, so that only the chosen one shows. mapSprites needs an entry for
    // every index that enemyDataBase has, or at() throws.
    ActivateAll(mapSprites, false);
    mapSprites.at(choosedMapIndex_)->SetActive(true);
    CreateEnemyCards(enemyDataBase[choosedMapIndex_]);
    ActivateMapTitles(false);
    locationCards->SetActive(false);
    vehicleChooseBTN->GetObject().SetActive(true);
    ActivateCardPanel(true);
    // A location without enemies makes no cards, and front() must not be called on an empty
    // vector.
    if (!createdCards_.empty()) createdCards_.front()->OnClickBTN();
    MainBackBTNController::AddNewPanel(this, [this] { CloseLocation(); });
}

// The location's picture and the vehicle button stay on, and the cards remain in their hidden
// panel until the next set replaces them.
void LocationMapScreen::CloseLocation() {
    ActivateMapTitles(true);
    ActivateEnemyTitels(false);
    if (cardsPanelCG) ActivateCardPanel(false);
    if (locationCards) locationCards->SetActive(true);
}

void LocationMapScreen::CreateEnemyCards(const EnemyDataBase& enemies) {
    // The exchange empties the member, so the loop below counts from zero: five enemies give five
    // cards.
    for (const auto& card : std::exchange(createdCards_, {})) card->GetObject().Destroy();
    while (createdCards_.size() < enemies.data.size()) {
        createdCards_.emplace_back(cardsParent->Instantiate(cardTemplate).Require<EnemyCard>());
    }
}

void LocationMapScreen::ActivateCardPanel(bool show) { Extensions::SetActiveAlpha(cardsPanelCG, show); }

void LocationMapScreen::ChooseCard(const EnemyData& enemy) {
    Log::Debug("Выбрана карта {}", enemy.enemyCardItem.name);
    if (enemyAvatarImage) enemyAvatarImage->sprite = uIARTBase->PlayerAvatar(enemy.enemyCardItem.avatarIndex);
    ActivateEnemyTitels(true);
    // Keeps a copy, so the choice does not depend on a card that may be destroyed when the set is
    // replaced.
    choosedCard = enemy;
}

void LocationMapScreen::SetDefaultToVehicleChooseBtn(VehicleName car) {
    SetVehicleImage(car);
    myVehicleNameText->SetText(NameOf(car));
}

void LocationMapScreen::SetVehicleImage(VehicleName car) {
    if (const auto* icon = panelWithAllCar->vehicleIcons->vehicleIcons.Find(car)) {
        myVehicleImage->sprite = icon->sprite;
    } else {
        Log::Error("Vehicle {} sprite not found", car);
    }
}

void LocationMapScreen::OpenChooseVehiclePanel() { panelWithAllCar->Activate(true); }

// Takes the enemy by value because a coroutine can outlive its caller's argument while it is
// suspended.
Task<> LocationMapScreen::CreateEnemy(EnemyData enemy) {
    co_await changeVehicleManager->CreateCarWithData(enemy.vehicleData, true);
}

void LocationMapScreen::CreatePlayerVehicle() { changeVehicleManager->DestroyTempCar(); }

// Bypasses ChooseMap and ChooseLocation, so the picked index stays as it was and no back entry is
// added.
void LocationPointController::OnClick() {
    mapLocationUIController->ActivateCardPanel(true);
    mapLocationUIController->lobbyManager->MapNumber = scene;
    mapLocationUIController->CreateEnemyCards(locationData);
}

}  // namespace oncoming
