/*
 * Builds a playable map of the campaign on top of the menu's parts. `BuildLocationMapScene` sets
 * up the injected data, menu, garage and race lobby, then adds a `LocationMapScreen` and lets
 * `MapPage` lay it out. `MapPage` fills the screen's fields through `Into` while it goes over the
 * campaign's locations. The chosen car's picture and name go in last, because their widgets exist
 * only once the page has been added.
 */
#include "content/scenes/legacy/location_map_scene.h"

#include "content/data/game_data.h"
#include "content/screens/garage/garage.h"
#include "content/screens/kit/kit.h"
#include "content/screens/online/search_screen.h"
#include "engine/physics/collider.h"
#include "game/core/player/data_base.h"
#include "game/garage/choosing/panel_with_all_cars.h"
#include "game/ui/campaign/legacy/location_map_screen.h"

namespace oncoming {
namespace {

using namespace Theme;

constexpr float kListWidth = 320;
constexpr Vec2 kCardSize{140, 190};
constexpr Vec2 kCarPicture{200, 110};
constexpr Vec3 kFloor{20, 2, 20};

// A template for the enemy cards, showing a placeholder icon. The listener is attached in the
// callback, so the button calls the very `EnemyCard` that sits on the same object.
Piece BlankCard() {
    return Clickable(Panel(Icon("account", kLargeTarget).Tint(kMutedText)).AlignChildren(Align::Center, Align::Center))
        .Named("Enemy card")
        .Size(kCardSize.x, kCardSize.y)
        .With<EnemyCard>([](EnemyCard& card) {
            card.GetObject().Require<Button>().onClick.AddListener(&card, &EnemyCard::OnClickBTN);
        });
}

// Makes one picture, one row of buttons and one entry of enemies for each location, all in
// campaign order. `LoadCampaignLocations` numbers the locations by position, so `locationIndex`
// also serves as an index into these lists: 0 is the first picture and the first set of enemies.
Piece MapPage(LocationMapScreen& screen) {
    Pieces pictures;
    Pieces choices;
    for (const LocationData& location : GameData::Get().campaign.locations) {
        screen.enemyDataBase.push_back({location.enemyData});
        // The first place is shown until another is chosen, so that the map never opens on an empty screen.
        Piece picture = Illustration(location.backGroundSprite)
                            .Edit<Image>([](Image& picture) { picture.fit = Image::Fit::Cover; })
                            .Into(screen.mapSprites);
        // The test looks at the list before the push, so it holds for the first picture alone; the
        // others start hidden.
        pictures.push_back(pictures.empty() ? picture : picture.Hidden());
        // Both captures are references to things that outlast the loop: the screen is a component
        // and the location is an element of the campaign in `GameData`. The list of locations must
        // not be resized before the page is built.
        const auto point = [&screen, &location](LocationPointController& marker) {
            marker.locationData = {location.enemyData};
            marker.scene = location.locationIndex;
            marker.mapLocationUIController = screen;
            marker.GetObject().Require<Button>().onClick.AddListener(&marker, &LocationPointController::OnClick);
        };
        choices.push_back(Row(QuietButton(location.locationName)
                                  .Grow()
                                  .OnClick(screen, &LocationMapScreen::ChooseMap, location.locationIndex),
                              IconButton("map-marker").With<LocationPointController>(point)));
    }
    // The pictures lie beneath the page. The row for the enemy cards and the button with the
    // player's car begin hidden; that row fills two fields, once as the parent of the cards and
    // once as the panel to be shown.
    return Overlap(pictures,
                   Page("Map",
                        Panel(Title("campaign.choose_location").Into(screen.mapTitels), choices,
                              Labeled("map.enemies", Figure().Into(screen.enemyInLocation)),
                              MainButton("map.choose").Into(screen.chooseMapBtn))
                            .Width(kListWidth)
                            .At(Corner::TopLeft)
                            .Into(screen.locationCards),
                        Row().At(Corner::Bottom).Into(screen.cardsParent).Into(screen.cardsPanelCG).Hidden(),
                        Clickable(Panel(Illustration().Size(kCarPicture.x, kCarPicture.y).Into(screen.myVehicleImage),
                                        Heading().Centered().Into(screen.myVehicleNameText)))
                            .Named("My car")
                            .At(Corner::TopRight)
                            .Into(screen.vehicleChooseBTN)
                            .Hidden()))
        .Background(kBackdrop, 0);
}

}  // namespace

void BuildLocationMapScene(Object& scene) {
    // Added ahead of the rest, so that the data is on offer before the components that have it
    // injected.
    scene.AddChild("Installer").Add<DataPoolInstaller>();
    const MainMenu menu = BuildMainMenu(scene);
    // The main panel would otherwise cover the map.
    menu.controller->mainPanelCG->GetObject().SetActive(false);
    const Garage garage = BuildGarage(scene, menu);
    // Outside the menu scene a car is no exhibit, and needs ground to stand on.
    garage.switcher->vehicleParent->SetLocalPosition({});
    // The box is 2 high and its centre is 1 below the stage's origin, so its upper face lies at
    // height 0, where the cars stand.
    garage.stage->Add<BoxCollider>(kFloor, -kUp * kFloor.y / 2.0f);
    BuildRaceLobby(scene, menu);

    auto& screen = scene.AddChild("LocationMap").Add<LocationMapScreen>();
    screen.cardTemplate = BlankCard();
    screen.changeVehicleManager = garage.switcher;
    // Inactive objects are searched too, or a panel that is still closed would not be found.
    screen.panelWithAllCar = scene.GetInChildren<PanelWithAllCars>(Inactive::Include);
    // Index 1 makes the map the second child of the menu's screens instead of the last.
    MapPage(screen).AddTo(*menu.screens).SetSiblingIndex(1);

    const VehicleName car = DataBase::playerMainData.choosedVehicle.Value();
    screen.myVehicleImage->sprite = GameData::Get().vehicleIcons.GetVehicleIcon(car);
    screen.myVehicleNameText->SetText(NameOf(car));
}

}  // namespace oncoming
