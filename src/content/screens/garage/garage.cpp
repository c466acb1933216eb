/*
 * Puts the garage together and connects it to the main menu. One object carries the controllers,
 * and a Garage struct of references is filled step by step and passed to the builders of the
 * screens. These copy or dereference what they find in it, so the order of the calls matters: a
 * field must be set before the first builder that reads it. The dealership and the car list go
 * under the menu's screens, the overview and the appearance screen under its garage object.
 */
#include "content/screens/garage/garage.h"

#include "content/screens/garage/appearance_screen.h"
#include "content/screens/garage/car_list_screen.h"
#include "content/screens/garage/car_picker_screen.h"
#include "content/screens/garage/garage_pieces.h"
#include "content/screens/garage/garage_stage.h"
#include "content/screens/garage/performance_screen.h"
#include "content/screens/livery/livery_editor_screen.h"
#include "game/core/input/input_manager.h"
#include "game/garage/main_tuning_ui_manager.h"
#include "game/garage/performance/changer_panel_ui.h"
#include "game/ui/shell/main_back_btn_controller.h"

namespace oncoming {
namespace {

using namespace Theme;

constexpr float kTileWidth = 150;
constexpr float kTileIcon = 40;
constexpr float kNameWidth = 300;
constexpr Vec2 kBesideStats{-0.11f, 0.02f};

// The key serves twice, as the text to show and as the object's name.
Piece Tile(const char* key, const char* icon) {
    return Clickable(Panel(Icon(icon, kTileIcon).Tint(kAccent), Heading(key).FontSize(kButtonSize).Centered()))
        .Named(key)
        .Gap(kTightGap)
        .Pad(kGap)
        .Width(kTileWidth);
}

// Describes the overview's buttons. The picker and the list must already exist, because the tiles
// bind to their methods.
Piece Hub(const Garage& garage, ChangerPanelUI& stats, PanelChooseCar& picker, PanelWithAllCars& list) {
    GarageManagerUI& manager = *garage.manager;
    ChangeVehicleManager& switcher = *garage.switcher;
    const Piece name = Row(PreviousButton().Into(switcher.changeLeftBtn),
                           Title().Centered().Width(kNameWidth).Into(stats.vehicleNameText),
                           NextButton().Into(switcher.changeRightBtn));
    const Piece tuning =
        Row(Tile("garage.appearance", "spray").OnClick(manager, &GarageManagerUI::ActivateTuningUI, true),
            Tile("garage.performance", "engine").OnClick(manager, &GarageManagerUI::ActivatePerformanceUI, true));
    // As wide as two tiles of 150 with a gap between them, since it takes the place of the two
    // tuning tiles. The lambda captures references to components, not to locals of this function,
    // and reads the car's name at the click, so the dealer opens on the car shown at that moment.
    const Piece buy = MainButton("garage.Buy", "cart").Size(2 * kTileWidth + kGap, kLargeTarget).OnClick([&] {
        picker.OpenAt(switcher.ActiveChoosedVehicleName);
    });
    // The tuning tiles and the buy button share the bottom right corner, so just one of the two
    // should be visible at a time; the button starts hidden.
    return Page("Hub", Panel(name).Pad(kSmallGap).At(Corner::TopLeft),
                Row(Tile("garage.my_cars", "key-variant").OnClick(list, &PanelWithAllCars::Activate, true),
                    Tile("garage.dealer", "store").OnClick(picker, &PanelChooseCar::Activate, true))
                    .At(Corner::BottomLeft),
                Piece(tuning).At(Corner::BottomRight).Into(manager.buttonsForBoughtCar),
                Piece(buy).At(Corner::BottomRight).Into(manager.buttonBuy).Hidden());
}

void BindEntrance(const MainMenu& menu, GarageManagerUI& manager) {
    // The menu's controller is copied into the lambda as a reference of its own, so the listener
    // doesn't depend on the menu argument after this function returns.
    menu.garageButton->onClick.AddListener(&manager, [&manager, controller = menu.controller] {
        controller->mainPanelBtnsPanelCG->blocksPointer = false;
        manager.OpenOnChosenCar();
        controller->LoadGarage();
        // Registered anew at each opening. The step back mirrors the way in: it settles the car,
        // lets the main panel take the pointer again and loads that panel.
        MainBackBTNController::AddNewPanel(&manager, [&manager, controller] {
            manager.SettleOnChosenCar();
            controller->mainPanelBtnsPanelCG->blocksPointer = true;
            controller->LoadMainPanel();
        });
    });
}

}  // namespace

Garage BuildGarage(Object& scene, const MainMenu& menu) {
    Object& controllers = scene.AddChild("GarageControllers");
    // Stage and director are still empty here, yet the screens need both, so BuildGarageStage has
    // to run before any of them is built.
    Garage garage{.controllers = controllers,
                  .switcher = controllers.Add<ChangeVehicleManager>(),
                  .appearance = controllers.Add<CostumizeAppearanceManager>(),
                  .manager = controllers.Add<GarageManagerUI>()};
    GarageManagerUI& manager = *garage.manager;
    manager.changeVehicleManager = garage.appearance->changeVehicleManager = garage.switcher;
    BuildGarageStage(scene, garage);

    // First among the children, so that the screens come after it and aren't covered by the area
    // that catches drags.
    Piece("DragArea").With<InputDragDelta>().AddTo(*menu.screens).SetSiblingIndex(0);
    garage.notEnoughMoney = Notice("garage.no_money", kDollarsIcon).AddTo(*menu.screens);
    garage.notEnoughGold = Notice("garage.no_gold", kGoldIcon).AddTo(*menu.screens);
    PanelChooseCar& picker = BuildCarPicker(garage, menu);
    PanelWithAllCars& list = BuildCarList(garage, *menu.screens);
    // The notices had to be made before the picker and the list, which take references to them,
    // and so came before those screens in the order. Moving them to the end puts them in front
    // again.
    for (const Ref<Object>& notice : {garage.notEnoughMoney, garage.notEnoughGold})
        notice->SetSiblingIndex(menu.screens->ChildCount());

    auto& stats = controllers.Add<ChangerPanelUI>();
    // Empty until the overview below has been built, and dereferenced for the appearance screen,
    // which therefore has to come after it.
    Ref<Object> statsPanel;
    // Two fields differ by one capital: Btns is the hub with its buttons, btns the whole overview,
    // which also holds the stats and the performance screen.
    Nudging(Overlap(Hub(garage, stats, picker, list).Into(manager.Btns),
                    Page("Stats", StatsPanel(stats).At(Corner::TopRight).Into(statsPanel)),
                    PerformanceScreen(garage).Into(manager.costumizePerformaceUICG).Hidden()),
            garage, kBesideStats)
        .Named("Overview")
        .Into(manager.btns)
        .AddTo(*menu.garage);

    auto& tuning = controllers.Add<MainTuningUIManager>();
    // Also fills manager.costumizeTuningUICG, which is copied a few lines below, so this call
    // can't move behind that copy.
    tuning.myCG = BuildAppearanceScreen(garage, *menu.garage, *statsPanel).Add<CanvasGroup>();
    BuildLiveryEditor(garage, tuning.myCG->GetObject());
    tuning.mainCG = manager.Btns->Add<CanvasGroup>();
    tuning.appearanceCG = manager.costumizeTuningUICG;
    tuning.performanceCG = manager.costumizePerformaceUICG;
    manager.chooseVehicleUICG = list.canvasGroup;
    // Comes last, so that the garage button can't open screens that are only half connected.
    BindEntrance(menu, manager);
    return garage;
}

}  // namespace oncoming
