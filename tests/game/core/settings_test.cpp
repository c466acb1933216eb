#include "engine/render/post_processing.h"
#include "engine/render/quality.h"
#include "game/core/game_manager.h"
#include "game/core/settings/game_settings.h"
#include "game/support/game_test.h"
#include "game/ui/settings/ui_settings_controller.h"
#include "vehicle/vehicle_settings.h"

namespace oncoming {
namespace {

using SettingsStore = GameTest;

TEST_F(SettingsStore, StoredChoicesApplyAtStartButColourCorrectionStaysOn) {
    Given("motionBlur", true);
    Given("colorAdjustment", false);
    Given("tonemapping", false);
    Given("turningControll", static_cast<int>(ControllVariation::Casual));
    Given("renderScale1", 7);
    Given("volumeCar", 0.25f);
    StartGame();

    const GameSettings& settings = *GameSettings::instance;
    const PostProcessing& effects = PostProcessing::Current();
    EXPECT_TRUE(settings.hasMotionBlur && effects.motionBlur.active);
    EXPECT_TRUE(settings.hasColorAdjustment && settings.hasTonemapping && effects.tonemapping.active);
    EXPECT_EQ(effects.colorAdjustments.contrast, -15);
    EXPECT_TRUE(Saves().Load("tonemapping", false));
    EXPECT_EQ(settings.turningControll, ControllVariation::Casual);

    EXPECT_EQ(Quality::renderScale, 0.8f) << "an unknown scale index falls back";
    EXPECT_EQ(Saves().Load("renderScale1", -1), 7);
    EXPECT_NEAR(VehicleSettings::engineMixer.volume, -12.04f, 0.01f);
    EXPECT_NEAR(VehicleSettings::effectsMixer.volume, -12.04f, 0.01f);
    EXPECT_EQ(Saves().Load("currentRegion", -1), 4);
    EXPECT_FALSE(Saves().KeyExists("fog")) << "written only when the player changes it";

    ASSERT_TRUE(Play("tap \"Settings\"\n wait 0.5\n tap \"Graphics\"\n wait 0.5"));
    EXPECT_TRUE(Shows("Bloom"));
    EXPECT_FALSE(Shows("Colour correction")) << "a switch that the next start would undo";
}

TEST_F(SettingsStore, FreeDriveTakesTheAcceleratorBackForGood) {
    StartGame();
    std::vector<std::pair<int, int>> told;
    const Subscription watching = UISettingsController::changeMobileControllerEvent.AddListener(
        [&](int from, int to) { told.emplace_back(from, to); });

    GameManager::GameRaceMode = RaceMode::freeDrive;
    ASSERT_TRUE(Play("load LootBox\n wait 0.5"));
    EXPECT_EQ(told, (std::vector<std::pair<int, int>>{{4, 0}}));
    EXPECT_EQ(VehicleSettings::mobileInput, MobileInputType::TouchScreen);

    GameManager::GameRaceMode = RaceMode::standart;
    ASSERT_TRUE(Play("load LootBox\n wait 0.5"));
    EXPECT_EQ(GameSettings::instance->mobileController, 0);
    EXPECT_EQ(Saves().Load("mobileController", -1), 0);
    EXPECT_EQ(told.size(), 1u);
}

}  // namespace
}  // namespace oncoming
