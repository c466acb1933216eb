/*
 * Plays the garage as a player would, by tapping labels and then comparing three things: the car
 * on show, the saved data and the balance. Much of it turns on the difference between a preview,
 * which changes only the shown car, and a purchase, which also changes the save and the money. The
 * rest covers markers, figures, pictures, the palette and a car that fails to load. The fixture's
 * helpers look up the current car on each call, because switching replaces it.
 */
#include "game/core/game_manager.h"
#include "game/garage/appearance/body_kit_shop.h"
#include "game/garage/appearance/costumize_points_controller.h"
#include "game/garage/car/load_manager.h"
#include "game/garage/choosing/chosen_car.h"
#include "game/garage/choosing/panel_choose_car.h"
#include "game/garage/garage_manager_ui.h"
#include "game/garage/main_tuning_ui_manager.h"
#include "game/garage/performance/changer_panel_ui.h"
#include "game/garage/pictures/screenshot_maker.h"
#include "game/race/cars/player_manager.h"
#include "game/support/game_test.h"
#include "game/tools/picture_tools.h"
#include "game/ui/shell/main_back_btn_controller.h"
#include "game/ui/shell/upper_panel_controller.h"
#include "vehicle/car/car_controller.h"

namespace oncoming {
namespace {

constexpr VehicleName kStarter = PlayerMainData::kStarterCar;

class GarageTest : public GameTest {
protected:
    // The balance is set after the game has started and before the garage is opened. Gold is
    // always zero here, so a test that needs gold has to get it another way.
    void Enter(std::int64_t dollars) {
        StartGame();
        DataBase::moneyData.SetMoneyValues(dollars, 0);
        Tap({"Garage"});
    }

    static ChangeVehicleManager& Switcher() { return *ChangeVehicleManager::instance; }
    static VehicleGarageBlank& Car() { return *Switcher().createdVehicle; }
    // Loads a fresh copy from the store, not the live data behind the shown car, so a test can
    // tell a preview from something really bought.
    static VehicleData Saved(VehicleName car) { return Saves().Load<VehicleData>("DataPool" + NameOf(car)); }
    static std::int64_t Dollars() { return DataBase::moneyData.dollars.Value(); }
    static ColorPicker& Picker() { return *Scene::Find<PaintPanelController>()->picker; }

    // False both when the slot has no piece and when its piece is hidden; only the first detail of
    // the piece is looked at.
    static bool ShowsPiece(ModelDetail slot) {
        const auto* piece = Car().createdDetail.Find(slot);
        return piece && piece->details.at(0)->ActiveSelf();
    }
};

TEST_F(GarageTest, WhatANewPlayerBuysSurvivesAKill) {
    const PlaytestRun run = RunPlaytest(folder.Path(), PlayScript("garage.play"));
    // Only a status of 1 counts as a failed run; any other status, zero or not, lets the test go
    // on to what was saved.
    ASSERT_NE(run.status, 1) << run.output;
    StartGame();

    const VehicleData& car = *Car().GetMyData();
    const LevelItem& level = Switcher()
                                 .vehicleUpgradePool->Data.at(kStarter)
                                 .items.at(VehicleDivision::Engine)
                                 .parts.at(VehicleParts::Engine)
                                 .levels.at(1);
    // The engine level and one colour at 500 are the only things subtracted from 10,000, so the
    // changed wheel size and camber checked below must have cost nothing.
    EXPECT_EQ(Dollars(), 10'000 - level.price - 500);
    EXPECT_EQ(car.vehicleData.at(VehicleDivision::Engine).dataItem.at(VehicleParts::Engine), level.vehicleData);
    EXPECT_GT(Car().currentColor.r, Car().currentColor.b) << "no longer the factory's blue";
    EXPECT_EQ(car.wheelData.wheelSizeValue, 1.05f);
    EXPECT_GT(car.wheelData.rearCamber, 1);

    // The reference above points into the garage car's data, so the values to compare after the
    // scene changes are copied out first.
    const Color bought = car.currentColor;
    const float speed = car.GetVehiclePerformance().speed;
    ASSERT_TRUE(Play("load LocationPerformanceTest\n wait 4"));
    const Object& raceCar = GameManager::instance->firstPlayer.playerManager->GetObject();
    EXPECT_EQ(raceCar.Require<VehicleGarageBlank>().currentColor, bought);
    EXPECT_EQ(raceCar.Require<CarController>().limits.speed, speed);
}

TEST_F(GarageTest, ARichPlayerBuysACarAndAPackWhichIsTickedAndAPackThatIsOwnedIsOnlyPreviewed) {
    Enter(5'000'000);
    Tap({"Dealership", "SPORTCAR", "Next"});
    const VehicleName bought = Switcher().ActiveChoosedVehicleName;
    Tap({"Buy", "Back", "Appearance", "Front bumper"});
    const BodyKitShop& shop = *Scene::Find<BodyKitShop>();
    // Looks the button up by its index at every call, so the checks do not depend on the order of
    // the buttons or on one found before a tap. An index that is not shown throws and fails the
    // test.
    const auto pack = [](int index) -> const KitPackBtnItem& {
        for (const KitPackBtnItem* button : Scene::FindAll<KitPackBtnItem>()) {
            if (button->myIndex == index) return *button;
        }
        throw std::out_of_range("no such pack is shown");
    };
    const auto ticked = [&](int index) { return pack(index).fittedMark->ActiveSelf(); };
    EXPECT_EQ(pack(0).priceText->Text(), "Bought") << "the stock pack came with the car";
    EXPECT_TRUE(ticked(0));
    EXPECT_FALSE(ticked(1));

    Tap({"Pack 1"});
    EXPECT_EQ(shop.buyBtnDetailText->Text(), "Buy");
    EXPECT_EQ(ChosenCar(), bought);
    // Read after the car has been paid for, so the difference is the price of the pack alone.
    const std::int64_t before = Dollars();
    Tap({"BuyPack"});
    EXPECT_EQ(Dollars(), before - 10'000);
    EXPECT_THAT(Saved(bought).assemblyData, testing::Contains(VehicleAssemblyDataItem{ModelDetail::FrontBumper, 1}));
    EXPECT_EQ(pack(1).priceText->Text(), "Bought");
    EXPECT_FALSE(ticked(0));
    EXPECT_TRUE(ticked(1));
    EXPECT_FALSE(shop.buyBtnDetail->GetObject().ActiveSelf()) << "nothing is left to buy";

    // An owned pack is shown on the car, with nothing to press, until the page changes.
    const std::size_t depth = MainBackBTNController::Depth();
    // Pack 0 is owned but no longer fitted, so tapping it puts it on the car without charging or
    // saving. Changing to the paint page brings back pack 1, the one that was bought, and takes
    // one entry off the stack of the back button.
    Tap({"Pack 0"});
    EXPECT_EQ(Car().createdDetail.at(ModelDetail::FrontBumper).kitIndex, 0);
    EXPECT_FALSE(shop.buyBtnDetail->GetObject().ActiveSelf());
    EXPECT_EQ(shop.buyBtnDetailText->Text(), "Bought");
    Tap({"PaintPage"});
    EXPECT_EQ(Dollars(), before - 10'000);
    EXPECT_EQ(Car().createdDetail.at(ModelDetail::FrontBumper).kitIndex, 1);
    EXPECT_EQ(MainBackBTNController::Depth(), depth - 1);

    Tap({"Back", "My cars", NameOf(kStarter)});
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / "screenshotsOfCars" / (NameOf(bought) + ".png")));
    EXPECT_EQ(Car().vehicleName, kStarter);
    // Inactive buttons are counted too, so there is exactly one for the starter, one for the
    // bought car, and no leftover.
    EXPECT_EQ(Scene::FindAll<ChooseCarButton>(Inactive::Include).size(), 2);
}

TEST_F(GarageTest, TooLittleMoneyChangesNothingAndPreviewsAreDropped) {
    // 400 is less than the 500 asked for a colour, and the part, pack and car tapped below are too
    // dear as well. Each refusal puts up a message, which the "OK" after it closes before the next
    // tap.
    Enter(400);
    const VehicleData before = *Car().GetMyData();
    Tap({"Performance", "Engine", "Engine 1", "BuyPart", "OK", "Back", "Back", "Appearance", "Spoiler", "Pack 1",
         "BuyPack", "OK"});
    // The refusal leaves the spoiler on the car as a preview. It comes off only when the player
    // moves on, as the last check of this test shows.
    EXPECT_TRUE(ShowsPiece(ModelDetail::Spoiler));
    Picker().SetColor(kBlack);
    Tap({"500$", "OK", "Back", "Back", "Dealership", "SPORTCAR", "Next", "Buy", "OK", "Back"});

    EXPECT_EQ(Dollars(), 400);
    EXPECT_EQ(ChosenCar(), kStarter);
    // The save is compared as a whole, so a change to any part of the car's data would show, not
    // just to the pieces tapped here.
    EXPECT_EQ(Saved(kStarter), before);
    EXPECT_EQ(Car().currentColor, before.currentColor);
    EXPECT_FALSE(ShowsPiece(ModelDetail::Spoiler));
}

TEST_F(GarageTest, AColourIsOfferedForThePartItWasPreviewedOnAndNeverForAStickersOrTheColourItHas) {
    Enter(10'000);
    Tap({"Appearance", "PaintPage"});
    const Color body = Saved(kStarter).currentColor;
    const Color rims = Saved(kStarter).currentWheelsColor;
    Picker().SetColor(kBlack);
    // The offer is looked for a moment after the colour is set, not at once; the same pause
    // follows the other changes that are checked.
    Wait(0.3f);
    ASSERT_TRUE(Shows("500$"));
    Picker().SetColor(body);
    Wait(0.3f);
    EXPECT_FALSE(Shows("500$")) << "going back to the body's own colour is not sold";
    // Black is left as an open preview on the body when the part changes, so an offer carried over
    // to the rims would be noticed.
    Picker().SetColor(kBlack);
    Tap({"NextPart"});
    EXPECT_FALSE(Shows("500$")) << "the body's preview is not for sale as the rims' colour";
    Picker().SetColor(Color::Hex(0x00FF00));
    Wait(0.3f);
    EXPECT_TRUE(Shows("500$")) << "a new colour is offered again";
    Picker().SetColor(rims);
    Wait(0.3f);
    EXPECT_FALSE(Shows("500$")) << "nor is going back to the rims' own colour";
    // A green preview is left on the rims before going to the stickers. The offer must then
    // vanish, and the last check shows that green was never saved.
    Picker().SetColor(Color::Hex(0x00FF00));
    Wait(0.3f);

    Tap({"LiveryPage", "Sticker0"});
    Picker().SetColor(kBlack);
    Wait(0.3f);
    EXPECT_FALSE(Shows("500$")) << "a sticker's colour is not sold";
    EXPECT_EQ(Dollars(), 10'000);
    EXPECT_EQ(Saved(kStarter).currentWheelsColor, rims);
}

TEST_F(GarageTest, APlayerWithoutACarIsKeptInTheDealershipUntilTheyBuyOne) {
    StartGame();
    DataBase::moneyData.SetMoneyValues(10'000'000, 0);
    auto& picker = *Scene::Find<PanelChooseCar>();
    // The game has already started with a car by now, so the list is emptied afterwards and the
    // first-launch check is called by hand.
    DataBase::playerMainData.availableCars.SetValue({});
    picker.CheckForFirstLauch();
    Wait(0.5f);
    EXPECT_TRUE(Shows("Your first car"));
    EXPECT_FALSE(picker.mainButtons->ActiveInHierarchy());

    Tap({"OK", "Back"});
    EXPECT_TRUE(Shows("Choose a car")) << "leaving is refused";
    EXPECT_EQ(picker.canvasGroup->alpha, 1);
    // The first tap closes the refusal. The same "Back" that was refused before is let through
    // once a car has been bought.
    Tap({"OK", "Buy", "Back"});
    // An ASSERT, because the last check takes the front of this list, which must not be empty.
    ASSERT_EQ(DataBase::playerMainData.availableCars.Value().size(), 1u);
    EXPECT_EQ(picker.canvasGroup->alpha, 0);
    EXPECT_TRUE(picker.mainButtons->ActiveInHierarchy());
    EXPECT_EQ(ChosenCar(), DataBase::playerMainData.availableCars.Value().front());
}

TEST_F(GarageTest, MarkersThatMeetKeepTheirNamesApart) {
    // What is drawn of a marker's name: the text, and every backdrop behind it, which must hold it.
    const auto drawnName = [](TuningPointItem& point) {
        // Climbs from the text to the marker's own object, which is not examined itself. Parents
        // without an image are passed over; every other one must hold what was found so far,
        // within half a unit, and then takes its place. The result is the outermost backdrop, or
        // the bare text if there is none.
        Object* part = &point.nameText->GetObject();
        Rect drawn = Widget::Of(*part).WorldBounds();
        for (; part != &point.GetObject(); part = part->Parent()) {
            if (!part->Get<Image>()) continue;
            const Rect backdrop = Widget::Of(*part).WorldBounds();
            const bool holds = glm::all(glm::lessThanEqual(backdrop.min, drawn.min + 0.5f)) &&
                               glm::all(glm::greaterThanEqual(backdrop.max, drawn.max - 0.5f));
            EXPECT_TRUE(holds) << point.GetObject().name << "'s name has left its backdrop";
            drawn = backdrop;
        }
        return drawn;
    };
    const auto expectApart = [&](const std::vector<TuningPointItem*>& points) {
        for (std::size_t i = 0; i < points.size(); ++i) {
            for (std::size_t j = i + 1; j < points.size(); ++j) {
                const Rect first = drawnName(*points[i]);
                const Rect second = drawnName(*points[j]);
                // Two rectangles are apart as soon as one axis separates them, and touching edges
                // count as apart: spans of 0 to 10 and 10 to 20 do not overlap.
                EXPECT_TRUE(first.max.x <= second.min.x || second.max.x <= first.min.x || first.max.y <= second.min.y ||
                            second.max.y <= first.min.y)
                    << points[i]->GetObject().name << " and " << points[j]->GetObject().name << " share one place";
            }
        }
    };

    Enter(0);
    Tap({"Appearance"});
    CostumizePointsController& markers = *Scene::Find<CostumizePointsController>();
    for (const VehicleName car : {VehicleName::Smart, VehicleName::Viper, VehicleName::Ram, kStarter}) {
        Switcher().SetActivateVehicle(car);
        // The car may be absent while the next one loads, so the pointer is tested before its name
        // is read. The markers are made only after this, since they belong to the car on show.
        ASSERT_TRUE(WaitUntil([&] { return Switcher().createdVehicle && Car().vehicleName == car; }));
        markers.CreatePointsActiveVehicle();
        Wait(0.2f);
        SCOPED_TRACE(NameOf(car));
        expectApart(Scene::FindAll<TuningPointItem>());
    }

    const std::vector<TuningPointItem*> points = Scene::FindAll<TuningPointItem>();
    ASSERT_GE(points.size(), 2u);
    // Gives two markers the very same target, the closest they can meet, so that only the layout
    // can keep their names apart.
    points[1]->SetTarget(points[0]->targetPos);
    Wait(0.2f);
    expectApart({points[0], points[1]});
}

TEST_F(GarageTest, TheStatsPanelWritesAFigureWithItsFractionAndAtMostSevenDigits) {
    Enter(0);
    Switcher().SetActivateVehicle(VehicleName::Smart);
    Wait(1);
    const ChangeSliderItem& power = *ChangerPanelUI::instance->horsepower;
    // The fraction is written without padding zeros. Below, seven digits in all leave room for
    // three decimals after 1234, so 1234.5678 is rounded to 1234.568.
    EXPECT_EQ(power.valueText->Text(), "446.25 hp");
    ChangerPanelUI::instance->horsepower->SetValue(1234.5678f);
    EXPECT_EQ(power.valueText->Text(), "1234.568 hp");
}

TEST_F(GarageTest, AGoldCarThatIsTooDearSaysGoldIsWanted) {
    // Plenty of dollars but no gold, so the refusal can only be about gold.
    Enter(10'000'000);
    Scene::Find<PanelChooseCar>()->OpenAt(VehicleName::s65AMG);
    Tap({"Buy"});
    EXPECT_TRUE(Shows("Not enough gold"));
    EXPECT_FALSE(Shows("exchange gold")) << "gold cannot be had for dollars";
    EXPECT_EQ(Dollars(), 10'000'000);
}

TEST_F(GarageTest, ACarThatIsNotOwnedCannotBeTunedOrDrivenAwayAndTheGarageOpensOnTheChosenOne) {
    Enter(0);
    // Moves on to a car the player does not own, for which tuning is not offered; going back
    // returns to the chosen one.
    Tap({"Next"});
    EXPECT_FALSE(Shows("Appearance"));
    Tap({"Back"});
    EXPECT_EQ(Car().vehicleName, kStarter);

    // The arrows take a touch while the garage fades out.
    Tap({"Garage"});
    ASSERT_TRUE(Play("tap \"Back\"\ntap \"Previous\"\nwait 1"));
    Tap({"Garage"});
    EXPECT_TRUE(Shows("Appearance"));
    EXPECT_EQ(Car().vehicleName, kStarter);
}

TEST_F(GarageTest, TheLesserControlsSaveReloadAndPhotographWhatTheySay) {
    Enter(0);
    GarageManagerUI& manager = *Scene::Find<GarageManagerUI>();
    // Changes the live data directly, with no purchase to save it, so the new colour can reach the
    // store only through SaveAll.
    Car().GetMyData()->currentColor = Color::Hex(0x336699);
    std::optional<VehicleName> powerShown;
    // Listening starts after the garage has opened, so the event recorded here comes from the save
    // that follows.
    UpperPanelController::vehiclePowerEvent.AddListener(&manager, [&](VehicleName car) { powerShown = car; });
    manager.SaveAll();
    EXPECT_EQ(Saved(kStarter).currentColor, Color::Hex(0x336699));
    EXPECT_EQ(powerShown, kStarter);

    Scene::Find<PanelChooseCar>()->AddMoney();
    EXPECT_EQ(Dollars(), 100'000);
    EXPECT_EQ(DataBase::moneyData.gold.Value(), 1000);
    manager.ActivateChooseVehicleUI(true);
    PanelWithAllCars::instance->ActivatePriceLabelForVehicle(kStarter, true);
    Wait(0.5f);
    EXPECT_TRUE(Shows(NameOf(kStarter)) && Shows(std::to_string(Car().GetMyData()->priceDollars)));
    manager.ActivateChooseVehicleUI(false);
    Tap({"Appearance"});
    manager.ActivatePaintPanelUI(true);
    Wait(0.5f);
    EXPECT_TRUE(Shows("Body") && Scene::Find<PaintPanelController>()->canvasGroup->alpha == 1);
    manager.ActivatePaintPanelUI(false);
    Tap({"Back"});
    MainTuningUIManager::instance->ActivatePerformance(true);
    Wait(0.5f);
    EXPECT_EQ(manager.Btns->Require<CanvasGroup>().alpha, 0);
    EXPECT_EQ(manager.costumizePerformaceUICG->alpha, 1);
    MainTuningUIManager::instance->ActivatePerformance(false);
    Wait(0.5f);

    // Cuts the list to two cars, so that only two pictures have to be taken.
    Switcher().availableVehicles.resize(2);
    ScreenshotMaker& maker = *Scene::Find<ScreenshotMaker>();
    const Task<> pictures = maker.CreateScreenshotsOfAllCars();
    ASSERT_TRUE(WaitUntil([&] { return !pictures.IsRunning(); }));
    pictures.Result();
    for (const VehicleName car : Switcher().availableVehicles) EXPECT_TRUE(exists(maker.PathOfChangedCar(car)));
    // Cars built for the pictures must be gone by now, leaving just the one on show.
    EXPECT_THAT(Scene::FindAll<VehicleGarageBlank>(), testing::ElementsAre(&Car()));

    Tap({"Next"});
    const VehicleName notOwned = Switcher().ActiveChoosedVehicleName;
    ASSERT_NE(notOwned, kStarter);
    // Leaves the garage while a car that is not owned is on show; neither the choice nor the next
    // visit may take it over.
    manager.LoadLauncher();
    ASSERT_TRUE(Play("wait 1\n until-text \"New Player\""));
    EXPECT_EQ(ChosenCar(), kStarter) << "a car that is not owned is never chosen";
    Tap({"Garage"});
    EXPECT_EQ(Car().vehicleName, kStarter);
}

TEST_F(GarageTest, TheSwitcherRecoversFromACarThatFailsToLoad) {
    Enter(0);
    // Puts a loader that throws in place of this car's template. After the switch no car is left
    // on show, and the next switch must work all the same.
    Assets::Register<Template>(LoadManager::BlankAddress(VehicleName::Viper),
                               []() -> Task<Template> { throw std::runtime_error("broken"); });
    Switcher().SetActivateVehicle(VehicleName::Viper);
    Wait(1);
    EXPECT_FALSE(Switcher().createdVehicle);

    Tap({"Next"});
    EXPECT_TRUE(Switcher().createdVehicle);
    expectedErrors = 2;
}

TEST_F(GarageTest, AFullPaletteLosesAColourByASecondTap) {
    // Nine colours are stored before the garage opens. One is removed and one added, yet six are
    // saved, so the palette holds six at most.
    Given("savedColorsOfCar", std::vector<Color>(9, Color::Hex(0x00FF00)));
    Enter(0);
    Tap({"Appearance", "PaintPage", "Swatch5"});
    EXPECT_EQ(Car().currentColor, Color::Hex(0x00FF00));
    // The first tap, above, previewed the colour; tapping the same swatch again removes it and
    // makes room for the one "+" adds.
    Tap({"Swatch5", "+"});

    const auto palette = Saves().Load<std::vector<Color>>("savedColorsOfCar");
    ASSERT_EQ(palette.size(), 6);
    EXPECT_EQ(palette.back(), Saved(kStarter).currentColor) << "the stored colour is kept, not the preview";
}

TEST_F(GarageTest, OverlappingPicturesTakeTurnsAndBringTheShownCarBack) {
    Enter(0);
    std::vector<Ref<ScreenshotTester>> testers;
    // Both pictures are requested in a row without waiting, so the second request comes while the
    // first is still under way.
    for (const VehicleName car : {VehicleName::Ram, VehicleName::Smart}) {
        auto& tester = *testers.emplace_back(Scene::Root().AddChild("Tester").Add<ScreenshotTester>());
        tester.name = NameOf(car);
        tester.vehicleData = GameManager::instance->vehiclePool->Data.at(car);
        tester.screenshotMaker = Scene::Find<ScreenshotMaker>();
        tester.ScreenShot();
    }
    Wait(2);

    const auto covered = [](const Sprite& sprite) {
        const Picture picture = sprite.texture->Read();
        // Counts the fully opaque pixels, which measures how much of the picture the car fills.
        return std::ranges::count(picture.Pixels(), 255, &Pixel::a);
    };
    // The Ram must fill at least 1.3 times as much as the Smart. Two pictures of the same car
    // would give a ratio near 1, and swapped ones a ratio below it.
    EXPECT_GT(covered(testers[0]->currentSprite), covered(testers[1]->currentSprite) * 1.3);
    EXPECT_THAT(Scene::FindAll<VehicleGarageBlank>(), testing::ElementsAre(&Car()));
}

}  // namespace
}  // namespace oncoming
