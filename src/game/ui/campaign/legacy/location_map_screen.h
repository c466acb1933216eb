// The flat map that was begun before the globe. It was never finished: its cards are made, but show no enemy.
#pragma once

#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "game/core/ui_art_base.h"
#include "game/ui/campaign/map_location_ui_controller.h"

namespace oncoming {

class ChangeVehicleManager;
class EnemyCard;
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
    /// The choice of a location, hidden while cards show.
    Ref<Object> locationCards;
    Ref<CanvasGroup> cardsPanelCG;
    std::vector<Ref<Object>> mapTitels;
    std::vector<Ref<Object>> enemyTitels;
    Ref<Button> chooseMapBtn;
    Ref<Label> enemyInLocation;
    /// Optional.
    Ref<Image> enemyAvatarImage;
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
    void ChooseCard(const EnemyData& enemy);
    void SetDefaultToVehicleChooseBtn(VehicleName car);
    /// Shows the enemy's car in place of the player's, and the player's again.
    Task<> CreateEnemy(EnemyData enemy);
    void CreatePlayerVehicle();

private:
    void Awake() override;
    void CloseLocation();

    std::vector<Ref<EnemyCard>> createdCards_;
    int choosedMapIndex_ = -404;
};

class EnemyCard : public Component {
public:
    std::optional<EnemyData> enemyCardItem;
    Ref<LocationMapScreen> mapLocationUIController;

    void OnClickBTN() {
        if (enemyCardItem && mapLocationUIController) mapLocationUIController->ChooseCard(*enemyCardItem);
    }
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
