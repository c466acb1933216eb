/*
 * Follows a setting from the save file to the parts that obey it and back again. Stored choices
 * are placed with Given before the start, and the tests then compare three places: the fields of
 * GameSettings, the records that drawing and vehicles work by, and the rows in the save. A choice
 * may be overruled on the way, as colour correction is at the start and the accelerator in free
 * drive, and then the save has to agree with what is in force.
 */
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
    // Colour adjustment and tone mapping are stored as off, and the start must switch both on
    // again.
    Given("colorAdjustment", false);
    Given("tonemapping", false);
    Given("turningControll", static_cast<int>(ControllVariation::Casual));
    // No known render scale has this index.
    Given("renderScale1", 7);
    Given("volumeCar", 0.25f);
    StartGame();

    const GameSettings& settings = *GameSettings::instance;
    const GraphicsSettings& chosen = Quality::Settings();
    EXPECT_TRUE(settings.hasMotionBlur && chosen.motionBlur);
    EXPECT_TRUE(settings.hasColorAdjustment && settings.hasTonemapping && chosen.colorCorrection);
    // Shows that the correction really is in the picture and not just marked as on.
    EXPECT_EQ(PostProcessing::Current().colorAdjustments.contrast, -15);
    // The save is corrected too. The fallback of false would expose a missing row.
    EXPECT_TRUE(Saves().Load("tonemapping", false));
    EXPECT_EQ(settings.turningControll, ControllVariation::Casual);

    EXPECT_EQ(chosen.renderScale, 0.8f) << "an unknown scale index falls back";
    // The fallback applies only to drawing; the stored 7 is not overwritten.
    EXPECT_EQ(Saves().Load("renderScale1", -1), 7);
    // One car volume drives both the engine and the effects mixer, turned into decibels: 20 *
    // log10(0.25) is about -12.04.
    EXPECT_NEAR(VehicleSettings::engineMixer.volume, -12.04f, 0.01f);
    EXPECT_NEAR(VehicleSettings::effectsMixer.volume, -12.04f, 0.01f);
    // The region is written during the start although the test never stored one, in contrast to
    // fog.
    EXPECT_EQ(Saves().Load("currentRegion", -1), 4);
    EXPECT_FALSE(Saves().KeyExists("fog")) << "written only when the player changes it";

    // Opens the graphics page and leaves time for each screen to appear.
    ASSERT_TRUE(Play("tap \"Settings\"\n wait 0.5\n tap \"Graphics\"\n wait 0.5"));
    // Proves that the page is open, without which the missing switch below would mean nothing.
    EXPECT_TRUE(Shows("Bloom"));
    EXPECT_FALSE(Shows("Colour correction")) << "a switch that the next start would undo";
}

/// Each setter changes its field away from what the store starts with, and the change reaches the save file.
TEST_F(SettingsStore, EverySetterSavesItsChoiceUnderItsOwnKey) {
    StartGame();
    GameSettings& settings = *GameSettings::instance;
    // Ties a setter to the row it must write. The key serves for messages, while saved does its
    // own reading.
    struct Case {
        const char* key;
        std::function<void()> set;
        std::function<bool()> saved;
    };
    // The fallback is the opposite of the expected value, so a setter that wrote nothing fails the
    // check. The two helpers below use -1 for the same purpose, which no case expects. Key and
    // value are captured by copy, as the check runs after the helper has returned.
    const auto flag = [](const char* key, bool value) { return [=] { return Saves().Load(key, !value) == value; }; };
    const auto number = [](const char* key, float value) { return [=] { return Saves().Load(key, -1.0f) == value; }; };
    const auto index = [](const char* key, int value) { return [=] { return Saves().Load(key, -1) == value; }; };
    // All cases act on one settings object in turn, so their effects add up, and the checks after
    // the loop rely on the final state. SetColorCorrection appears twice because it has to write
    // two rows. Whoever adds a setter should pick a value other than the starting one, or the case
    // would not show a change.
    const Case cases[] = {
        {"renderQuality", [&] { settings.SetQuality(0); }, index("renderQuality", 0)},
        {"renderScale1", [&] { settings.SetRenderScale(1); }, index("renderScale1", 1)},
        {"bloom", [&] { settings.SetBloom(false); }, flag("bloom", false)},
        {"vignette", [&] { settings.SetVignette(false); }, flag("vignette", false)},
        {"colorAdjustment", [&] { settings.SetColorCorrection(false); }, flag("colorAdjustment", false)},
        {"tonemapping", [&] { settings.SetColorCorrection(false); }, flag("tonemapping", false)},
        {"motionBlur", [&] { settings.SetMotionBlur(true); }, flag("motionBlur", true)},
        {"fog", [&] { settings.SetFog(false); }, flag("fog", false)},
        {"showFps", [&] { settings.SetShowFPS(true); }, flag("showFps", true)},
        {"cameraShake", [&] { settings.SetCameraShake(true); }, flag("cameraShake", true)},
        {"carParticles", [&] { settings.SetCarParticles(false); }, flag("carParticles", false)},
        {"carSkidMarks", [&] { settings.SetCarSkidMarks(false); }, flag("carSkidMarks", false)},
        {"mirrorState", [&] { settings.SetMirrorState(true); }, flag("mirrorState", true)},
        {"volumeCar", [&] { settings.ChangeVolumeCar(0.25f); }, number("volumeCar", 0.25f)},
        {"volumeSounds", [&] { settings.ChangeVolumeSounds(0.25f); }, number("volumeSounds", 0.25f)},
        {"volumeMusic", [&] { settings.ChangeVolumeMusic(0.25f); }, number("volumeMusic", 0.25f)},
        {"mobileController", [&] { settings.SetMobileController(1); }, index("mobileController", 1)},
        {"orbitalCameraSpeed", [&] { settings.ChangeCameraOrbitalSpeed(50); }, number("orbitalCameraSpeed", 50)},
        {"turningControll", [&] { settings.SetTurningControll(ControllVariation::Casual); },
         index("turningControll", static_cast<int>(ControllVariation::Casual))},
        {"turningSensitivity", [&] { settings.SetTurningSensitivity(3); }, number("turningSensitivity", 3)},
        {"autoFindRegion", [&] { settings.SetAutoFindRegion(false); }, flag("autoFindRegion", false)},
        {"currentRegion", [&] { settings.SetCurrentRegion(1); }, index("currentRegion", 1)},
        {"localeCode", [&] { settings.SaveLocale("ru"); },
         [] { return Saves().Load("localeCode", std::string()) == "ru"; }},
    };
    for (const Case& setting : cases) {
        // An exception is reported under the setting's key, and the remaining cases still run.
        EXPECT_NO_THROW(setting.set()) << setting.key;
        EXPECT_TRUE(setting.saved()) << setting.key;
    }
    const GraphicsSettings& drawing = Quality::Settings();
    EXPECT_EQ(drawing.quality, 0) << "the engine draws by the store's own record";
    // Render scale index 1 stands for 0.6, so the index is saved but the factor is what drawing
    // receives.
    EXPECT_EQ(drawing.renderScale, 0.6f);
    EXPECT_FALSE(drawing.bloom || drawing.vignette || drawing.colorCorrection || drawing.fog);
    EXPECT_TRUE(drawing.motionBlur);
    const CarSettings& cars = VehicleSettings::Chosen();
    // The controller index 1 from the cases above arrives on the vehicle side as the gyro input.
    EXPECT_EQ(cars.input, MobileInputType::Gyro);
    EXPECT_TRUE(cars.tiltCamera && cars.cameraShake);
    EXPECT_FALSE(cars.particles || cars.skidMarks);
    // The speed reaches the vehicles as the same number that was saved, without conversion.
    EXPECT_EQ(cars.orbitSpeed, 50);
}

TEST_F(SettingsStore, FreeDriveTakesTheAcceleratorBackForGood) {
    StartGame();
    // Collects the old and the new controller of each change, so both the values and the number of
    // notifications can be checked.
    std::vector<std::pair<int, int>> told;
    // Subscribed after the start, so only changes made by the scene loads below are collected.
    const Subscription watching = UISettingsController::changeMobileControllerEvent.AddListener(
        [&](int from, int to) { told.emplace_back(from, to); });

    // The mode is a global that must be set before the scene is loaded, since the load is what
    // makes the change.
    GameManager::GameRaceMode = RaceMode::freeDrive;
    ASSERT_TRUE(Play("load LootBox\n wait 0.5"));
    // The controller goes from 4, which the test never set, to 0, the touch screen.
    EXPECT_EQ(told, (std::vector<std::pair<int, int>>{{4, 0}}));
    EXPECT_EQ(VehicleSettings::Chosen().input, MobileInputType::TouchScreen);

    // Back in an ordinary race the earlier choice must not return: the field and the save both
    // stay at 0.
    GameManager::GameRaceMode = RaceMode::standart;
    ASSERT_TRUE(Play("load LootBox\n wait 0.5"));
    EXPECT_EQ(GameSettings::instance->mobileController, 0);
    EXPECT_EQ(Saves().Load("mobileController", -1), 0);
    // Still the single change from free drive; the second load announced nothing.
    EXPECT_EQ(told.size(), 1u);
}

}  // namespace
}  // namespace oncoming
