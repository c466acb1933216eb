// The flat map that was begun before the globe. It was never finished: its cards are made, but show no enemy.
#pragma once

#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "game/core/ui_art_base.h"
#include "game/ui/campaign/map_location_ui_controller.h"

namespace oncoming {

class ChangeVehicleManager;
class EnemyCard;
class EnemyViewController;
class LobbyManager;
class PanelWithAllCars;

struct EnemyDataBase {
    OrderedMap<std::string, EnemyData> data;
};

class LocationMapScreen : public MapLocationUIController {
public:
    /// Carries an `EnemyCard`.
    Template cardTemplate;
    /// Both are by map number.
    std::vector<EnemyDataBase> enemyDataBase;
    std::vector<Ref<Object>> mapSprites;
    Ref<Object> cardsParent;
    Ref<CanvasGroup> locationPanelCG;
    /// The choice of a location, hidden while cards show.
    Ref<Object> locationCards;
    Ref<CanvasGroup> cardsPanelCG;
    Ref<EnemyViewController> enemyViewController;
    std::vector<Ref<Object>> mapTitels;
    std::vector<Ref<Object>> enemyTitels;
    /// Optional, as the race it would start has not been settled.
    Ref<Button> chooseEnemyBtn;
    Ref<Button> chooseMapBtn;
    Ref<Label> enemyInLocation;
    /// Optional.
    Ref<Image> enemyAvatarImage;
    /// The chosen enemy's card, which the screen does not fill yet.
    Ref<Label> enemyDescriptionText, enemyNameText, rewardGoldText, rewardDollarText;
    Ref<Label> myVehicleNameText;
    Ref<Image> myVehicleImage;
    Ref<Button> vehicleChooseBTN;
    Ref<ChangeVehicleManager> changeVehicleManager;
    Ref<PanelWithAllCars> panelWithAllCar;
    /// The scene's own, if left empty.
    Ref<LobbyManager> lobbyManager;
    Injected<UIARTBase> uIARTBase{this};

    std::optional<EnemyData> choosedCard;

    void ChooseMap(int index);
    /// Does nothing until a map has been chosen.
    void ChooseLocation();
    /// Replaces the cards with a blank one for each enemy.
    void CreateEnemyCards(const EnemyDataBase& enemies);
    void ActivateCardPanel(bool show);
    void ActivateMapTitles(bool show) { ActivateAll(mapTitels, show); }
    void ActivateEnemyTitels(bool show) { ActivateAll(enemyTitels, show); }
    void ChooseCard(const EnemyData& enemy);
    void SetDefaultToVehicleChooseBtn(VehicleName car);
    /// Keeps the last icon for a car that has none.
    void SetVehicleImage(VehicleName car);
    void OpenChooseVehiclePanel();
    /// Shows the enemy's car in place of the player's, and the player's again.
    Task<> CreateEnemy(EnemyData enemy);
    void CreatePlayerVehicle();

    // Cards carry no enemy yet, so there is nothing to fill, view or start.
    void СonfigureEnemyCard(EnemyCard& /*card*/, const EnemyData& /*enemy*/) {}
    void ExitEnemyView() {}
    void StartLevel() {}
    void ChooseEnemy(int /*index*/) {}

private:
    void Awake() override;
    void CloseLocation();
    static void ActivateAll(const std::vector<Ref<Object>>& objects, bool active);

    std::vector<Ref<EnemyCard>> createdCards_;
    int choosedMapIndex_ = -404;
};

class EnemyCard : public Component {
public:
    Ref<Label> raceModeText;
    Ref<Label> enemyRatingText;
    Ref<Image> enemyVehiclePhotoIm;
    std::optional<EnemyData> enemyCardItem;
    Ref<LocationMapScreen> mapLocationUIController;

    void OnClickBTN() {
        if (enemyCardItem && mapLocationUIController) mapLocationUIController->ChooseCard(*enemyCardItem);
    }
};

/// Holds the card of the enemy being looked at.
class EnemyViewController : public Component {
public:
    Ref<EnemyCard> enemycard;
};

/// A point on the map that shows its location's cards at once.
class LocationPointController : public Component {
public:
    EnemyDataBase locationData;
    int scene = 0;  ///< The map number.
    Ref<LocationMapScreen> mapLocationUIController;

    void OnClick();
};

}  // namespace oncoming
