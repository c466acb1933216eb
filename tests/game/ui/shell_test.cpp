/*
 * Plays the parts that surround every screen, from the top bar and the back button to settings,
 * saving, money and sound. Most tests start the game, act by script or by direct call, and compare
 * the screen with the stored data behind it. Others arrange something first: a damaged save, a run
 * in another process, or a game started without waiting for its data. The sound tests listen to
 * the mix itself, so they silence the music and drain what is queued before they measure.
 */
#include <csignal>

#include <sys/resource.h>

#include "content/sounds/interface_sounds.h"
#include "engine/audio/audio_device.h"
#include "engine/base/files.h"
#include "engine/platform/application.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/inspection.h"
#include "engine/widgets/label.h"
#include "game/core/player/data_base.h"
#include "game/core/scenes.h"
#include "game/core/startup/loading_screen_controller.h"
#include "game/support/game_test.h"
#include "game/ui/settings/ui_settings_controller.h"
#include "game/ui/shell/main_back_btn_controller.h"
#include "game/ui/shell/panel_no_internet.h"
#include "game/ui/shell/show_fps_mobile.h"
#include "game/ui/shell/sounds_manager.h"
#include "game/ui/shell/upper_panel_controller.h"
#include "vehicle/vehicle_settings.h"

namespace oncoming {
namespace {

using Back = MainBackBTNController;
using ShellTest = GameTest;
using testing::ElementsAre;

/// A click under the panel's swish still matches this well.
constexpr float kClickMatch = 0.85f;

/// Whether the mix, over the next moments, holds the interface's click: the best match of its samples anywhere in
/// what is heard, 1 for the click alone and near 0 for silence or another sound.
float ClickHeard() {
    const std::vector<float>& click = InterfaceSounds::Click()->samples;
    // Only the left channel of these 0.3 seconds is compared.
    const std::vector<Vec2> heard = AudioDevice::Hear(0.3f);
    double clickPower = 0;
    // The click's own power is the same for every position, so it is summed once. Doubles keep the
    // long sums exact enough.
    for (const float sample : click) clickPower += double{sample} * sample;
    double best = 0;
    // Tries the click at every fourth sample. The bound is written as a sum because the sizes are
    // unsigned: if less is heard than the click is long, the loop does not run and the result is
    // 0.
    for (std::size_t lag = 0; lag + click.size() <= heard.size(); lag += 4) {
        double together = 0, power = 0;
        for (std::size_t i = 0; i < click.size(); ++i) {
            together += double{heard[lag + i].x} * click[i];
            power += double{heard[lag + i].x} * heard[lag + i].x;
        }
        // Dividing by both powers takes the volume out of the result. A click heard at half volume
        // gives half the product and a quarter of the power, and 0.5 / sqrt(0.25) is still 1.
        // Windows that are practically silent are skipped, as they would divide by almost nothing.
        if (power > 1e-12) best = std::max(best, together / std::sqrt(power * clickPower));
    }
    return static_cast<float>(best);
}

/// What the label shows, or nothing while it cannot be seen.
std::string Seen(const Label& label) {
    for (const Inspection::Shown& shown : Inspection::Labels()) {
        // Labels are told apart by their object and not by their text, since two of them may show
        // the same figure.
        if (shown.object == &label.GetObject()) return shown.text;
    }
    return {};
}

TEST_F(ShellTest, ANewPlayerSeesTheStartingFigures) {
    StartGame();
    const UpperPanelController& bar = *Scene::Find<UpperPanelController>();
    // A label that cannot be seen gives an empty text, so comparing the figures also checks that
    // each is visible.
    const std::pair<const Ref<Label>&, const char*> figures[] = {{bar.playerNickname, "New Player"},
                                                                 {bar.dollarsRatingValue, "10000"},
                                                                 {bar.textRatingValue, "1000"},
                                                                 {bar.playerLevelValue, "1"},
                                                                 {bar.goldRatingValue, "0"}};
    for (const auto& [label, figure] : figures) EXPECT_EQ(Seen(*label), figure) << figure;
}

TEST_F(ShellTest, TheLoadingScreenCoversTheMenuUntilThePlayersDataHasLoaded) {
    // The game is started here without the fixture's helper, which would return only after the
    // data has loaded, when there is no covered time left to look at.
    playtest.emplace(PlaytestOptions{.dataFolder = folder.Path(), .seed = 1}, output);
    ASSERT_TRUE(WaitUntil([] { return InMenuScene() && !Scene::IsLoading(); }));
    const auto& screen = *Scene::Find<LoadingScreenController>(Inactive::Include);
    int framesCovered = 0;
    while (!DataBase::dataIsLoaded) {
        // The screen must be fully opaque at each look, not just active, until the data is there.
        ASSERT_TRUE(screen.IsActive() && screen.canvasGroup->alpha == 1) << "the menu shows before the data";
        EXPECT_NE(Inspection::FindTarget("Race").reach, Inspection::Reach::Reachable) << "a race without the car";
        ++framesCovered;
        Wait(0.05f);
    }
    // Without this the test would pass if the loop had never run.
    EXPECT_GT(framesCovered, 0) << "the menu was there before the data";
    ASSERT_TRUE(WaitUntil([&] { return !screen.IsActive(); }, 2));
}

TEST_F(ShellTest, BackClosesTheNewestLivingEntryAndKeepsOneThatPushesAgain) {
    StartGame();
    std::vector<std::string> closed;
    bool stays = true;
    Object& owner = Scene::Root().AddChild("Owner");
    Object& doomed = Scene::Root().AddChild("Doomed");
    Back::AddNewPanel(&owner, [&] { closed.emplace_back("older"); });
    Back::AddNewPanel(&owner, [&] {
        closed.emplace_back("newer");
        // The exchange gives true just once, so only the first call pushes again while its own
        // entry is being closed. That keeps the entry for another Back, and the action pushed in
        // the meantime is never run.
        if (std::exchange(stays, false)) Back::AddNewPanel(&owner, [&] { closed.emplace_back("dropped"); });
    });
    // This is the newest entry, but its owner is gone before Back is tapped, so it is passed over.
    Back::AddNewPanel(&doomed, [&] { closed.emplace_back("doomed"); });
    doomed.Destroy();

    ASSERT_TRUE(Play("wait 0.1\n tap \"Back\"\n tap \"Back\"\n tap \"Back\""));
    // The first tap runs the newer entry and keeps it, the second runs and removes it, and the
    // third reaches the older one.
    EXPECT_THAT(closed, ElementsAre("newer", "newer", "older"));
    // With no entry left the button itself goes.
    EXPECT_FALSE(Shows("Back"));
}

TEST_F(ShellTest, SettingsAndLanguageSurviveAKill) {
    // The settings are changed in a process that the script then kills, so nothing can depend on
    // an orderly end. The call returns only when that process is over, and the game started
    // afterwards finds just what had reached the folder.
    const PlaytestRun first = RunPlaytest(folder.Path(), R"(until-text "New Player"
        wait 1
        tap "Settings"
        wait 0.5
        tap "Wheel"
        tap "Graphics"
        tap "Low"
        tap "Region"
        tap "Asia"
        tap "Language"
        tap "Русский"
        until-text "Язык"
        kill)");

    StartGame();
    const GameSettings& settings = *GameSettings::instance;
    EXPECT_TRUE(Shows("Гараж")) << first.output;
    // The steering and graphics choices are compared by their stored numbers: Wheel is 3 and Low
    // is 0.
    EXPECT_EQ(settings.mobileController, 3);
    EXPECT_EQ(settings.renderQuality, 0);
    EXPECT_EQ(settings.currentRegion, 4) << "a region cannot be picked while it is found automatically";
}

TEST_F(ShellTest, TheSteeringModeAndSensitivityReachTheStore) {
    StartGame();
    ASSERT_TRUE(Play("tap \"Settings\"\n wait 0.5\n tap \"Casual\""));
    // The slider is set directly, as a script's tap would not land on an exact value.
    UISettingsController::Get().sliderTurningSens->SetValue(3.5f);
    Wait(0.1f);

    const GameSettings& settings = *GameSettings::instance;
    EXPECT_EQ(settings.turningControll, ControllVariation::Casual);
    // Casual is stored as 0, so the fallback is -1: a key that was never written cannot pass for
    // it.
    EXPECT_EQ(Saves().Load("turningControll", -1), 0);
    EXPECT_EQ(settings.turningSensitivity, 3.5f);
    EXPECT_EQ(Saves().Load("turningSensitivity", 0.0f), 3.5f);
    ASSERT_TRUE(Play("tap \"Both\""));
    EXPECT_EQ(settings.turningControll, ControllVariation::Both);
}

TEST_F(ShellTest, TheSettingsPanelLoadsASceneByItsNumber) {
    // Starts from another scene, so that arriving in the menu proves the load.
    ASSERT_TRUE(Play("load LootBox"));
    UISettingsController::LoadScene(kMenuBuildIndex);
    EXPECT_TRUE(Play("until-scene NetTest_Launcher"));
}

TEST_F(ShellTest, ADamagedSaveIsNamedOnTheScreenAndKept) {
    // Reading the damaged file logs one error, which the fixture must expect.
    expectedErrors = 1;
    const std::string junk(5000, '?');
    // Has to be in place before the game starts and opens its save.
    WriteFile(folder.Path() / "save.db", junk);
    StartGame();
    const std::string kept = (folder.Path() / "save.db.damaged-1").string();
    EXPECT_TRUE(Shows("could not be read"));
    EXPECT_TRUE(Shows(kept));
    // The kept copy is compared byte for byte, so the player's file has been set aside unchanged.
    EXPECT_EQ(ReadFile(kept), junk);
    ASSERT_TRUE(Play(fmt::format("shot {}", (folder.Path() / "dialog.png").string()))) << "it draws";

    // Garage can be tapped again only when the dialog no longer covers the menu.
    ASSERT_TRUE(Play("tap \"Start anew\"\n wait 0.5\n tap \"Garage\""));
    EXPECT_FALSE(Shows(kept));
}

TEST_F(ShellTest, TheProgressIsSaidToBeUnsavedOnlyWhileTheDiskRefusesWrites) {
    // Taken before the game starts, so that the count at the end covers this test alone.
    const int errorsBefore = Log::ErrorCount();
    StartGame();
    EXPECT_FALSE(Shows("not saved"));

    // Writing past the size limit raises this signal, which by default ends the process. Ignored,
    // it lets the write fail with an error instead, as it would on a full disk.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Only the soft limit drops to one byte. The hard limit keeps its value, because an ordinary
    // process could not raise it again afterwards.
    const rlimit fullDisk{1, limit.rlim_max};
    setrlimit(RLIMIT_FSIZE, &fullDisk);
    // Gives the game something new to save while no file can grow.
    DataBase::moneyData.SetMoneyValues(12'345, 6);
    Wait(1);
    // The answer is kept and checked only after the limit is lifted, so that neither a failure's
    // report nor the picture below has to be written under it.
    const bool shownOnFullDisk = Shows("not saved");
    setrlimit(RLIMIT_FSIZE, &limit);
    EXPECT_TRUE(shownOnFullDisk);
    ASSERT_TRUE(Play(fmt::format("shot {}", (folder.Path() / "notice.png").string()))) << "it draws";

    Wait(0.5f);
    // Once a write succeeds the notice goes without any action by the player.
    EXPECT_FALSE(Shows("not saved"));
    // The save file's, and the built-in backend's if its thread wrote while the disk was full.
    expectedErrors = std::clamp(Log::ErrorCount() - errorsBefore, 1, 2);
}

TEST_F(ShellTest, TheDrivingSettingsButtonLeadsBackToTheMenu) {
    StartGame();
    // An object placed in the current scene marks it: the reference turns false when that scene is
    // unloaded. This shows a real reload even where the next scene is the menu again.
    const Ref<Object> oldScene = Scene::Root().AddChild("Pause");
    oldScene->Add<SettingsButton>().ShowSettings();
    EXPECT_EQ(Back::Depth(), 2);

    ASSERT_TRUE(Play("wait 0.5\n tap \"Main menu\"\n wait 2"));
    EXPECT_FALSE(oldScene);
    EXPECT_FALSE(Shows("Controls"));

    const Ref<Object> gaveUp = Scene::Root().AddChild("GaveUp");
    // This is called from the menu with no online play to leave, and still has to reload it.
    UISettingsController::Get().Disconect();
    Wait(2);
    EXPECT_FALSE(gaveUp) << "giving up without a connection goes back to the menu as well";
    EXPECT_TRUE(Shows("Garage"));
}

TEST_F(ShellTest, GoldIsExchangedUntilItRunsOut) {
    StartGame();
    DataBase::moneyData.SetMoneyValues(0, 5);
    // The offer takes all 5 gold and pays 15,000 dollars.
    ASSERT_TRUE(Play("tap \"Dollars\"\n wait 0.5\n tap \"Offer5\""));
    EXPECT_EQ(DataBase::moneyData.dollars.Value(), 15'000);
    EXPECT_EQ(DataBase::moneyData.gold.Value(), 0);
    // With no gold left even the smallest offer cannot be tapped, so the script fails.
    EXPECT_FALSE(Play("tap \"Offer1\""));
}

TEST_F(ShellTest, AFullWalletKeepsItsGoldAndSaysWhy) {
    StartGame();
    // Another 15,000 would go over the wallet's maximum, so the exchange is refused as a whole: no
    // gold is taken and no part of the dollars is paid.
    DataBase::moneyData.SetMoneyValues(9'999'999'000, 5);
    ASSERT_TRUE(Play("tap \"Dollars\"\n wait 0.5\n tap \"Offer5\"\n wait 0.5"));
    EXPECT_EQ(DataBase::moneyData.gold.Value(), 5);
    EXPECT_EQ(DataBase::moneyData.dollars.Value(), 9'999'999'000);
    EXPECT_TRUE(Shows("Your wallet is full"));
    // Leaves room for exactly the 2,500 dollars of the one-gold offer. Reaching the maximum is
    // allowed, and gold goes from 5 to 4.
    DataBase::moneyData.SetMoneyValues(MoneyData::maxAmountOfMoney - 2'500, 5);
    ASSERT_TRUE(Play("tap \"OK\"\n wait 0.5\n tap \"Offer1\""));
    EXPECT_EQ(DataBase::moneyData.dollars.Value(), MoneyData::maxAmountOfMoney) << "what just fits is exchanged";
    EXPECT_EQ(DataBase::moneyData.gold.Value(), 4);
}

TEST_F(ShellTest, TheNoInternetPanelPollsOnlyWhileItIsShown) {
    StartGame();
    auto& panel = *Scene::Find<PanelNoInternet>(Inactive::Include);
    int checks = 0;
    // The panel's own check is taken out, so the answers come from the test and not from the
    // machine's connection.
    panel.checkInternetConnection.RemoveAllListeners();
    // The first three checks keep the panel open and the fourth closes it, since 4 < 4 is false.
    const Subscription checking = panel.checkInternetConnection.AddListener([&] { panel.Activate(++checks < 4); });
    panel.Activate(true);
    ASSERT_TRUE(Play("tap \"Check again\""));
    // The button is disabled while the panel is checking.
    EXPECT_FALSE(panel.buttonCheckAgain->interactable);

    // Long enough for more than the remaining checks; the count stops at 4 because a closed panel
    // no longer polls.
    Wait(5);
    EXPECT_EQ(checks, 4);
    EXPECT_FALSE(Shows("No connection"));
}

TEST_F(ShellTest, EveryTapClicksAndTheFirstSoundPlayerStays) {
    StartGame();
    GameSettings::audioMixerMusic.volume = AudioMixer::kSilence;
    Wait(0.1f);
    // The mean absolute level of the left channel over a quarter of a second.
    const auto loudness = [] {
        const std::vector<Vec2> frames = AudioDevice::Hear(0.25f);
        float sum = 0;
        for (const Vec2 frame : frames) sum += std::abs(frame.x);
        return sum / static_cast<float>(frames.size());
    };
    static_cast<void>(loudness());  // what the start has queued
    // The silent menu sets the floor, a tenth of what the tap has to exceed below.
    EXPECT_LT(loudness(), 1e-4f);
    ASSERT_TRUE(Play("tap \"Settings\""));
    EXPECT_GT(loudness(), 1e-3f);

    SoundsManager& sounds = *SoundsManager::instance;
    const SharedClip click = sounds.library.GetSound("click");
    // A name that is already taken keeps its first sound; the second is not put in its place.
    sounds.library.AddSound("click", sounds.library.GetSound("swish"));
    EXPECT_EQ(sounds.library.GetSound("click"), click);
    EXPECT_FALSE(sounds.library.GetSound("no such sound"));
    // A reference, so that each pass of the loop reads the pitch as the latest ring has set it.
    const float& pitch = sounds.GetObject().Require<AudioSource>().pitch;
    // The pitch may differ from ring to ring, so its range is checked over many of them.
    for (int time = 0; time < 50; ++time) {
        sounds.RingFromKeyWithPitch("click");
        EXPECT_TRUE(pitch >= 0.92f && pitch <= 1) << pitch;
    }
    // A plain ring puts the pitch back to 1, whatever the last varied ring left.
    sounds.RingFromKey("click");
    EXPECT_EQ(pitch, 1);

    const Ref<Object> copy = Scene::Root().AddChild("Sounds");
    // A second player removes its own object, and the shared instance still points to the first.
    copy->Add<SoundsManager>();
    Wait(0.1f);
    EXPECT_FALSE(copy);
    EXPECT_EQ(SoundsManager::instance.Get(), &sounds);
}

TEST_F(ShellTest, TheFrameRateCounterCountsWhileItIsSwitchedOn) {
    StartGame();
    GameSettings::instance->SetShowFPS(true);
    const Label& label = *Scene::Find<ShowFPSMobile>()->GetObject().Get<Label>();
    // The counter reads real time, which passes more slowly than the game's here.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!label.Text().starts_with("FPS: ") && std::chrono::steady_clock::now() < deadline) Wait(0.1f);
    // Must hold before the number is read: the prefix is five characters long, so the digits of
    // "FPS: 60" begin at index 5.
    ASSERT_TRUE(label.Text().starts_with("FPS: "));
    EXPECT_GT(std::stoi(label.Text().substr(5)), 0);
    // The text is 3 % of the screen's height in real pixels, so its size is first multiplied by
    // the canvas scale. For a height of 720 that is 21, as the integer division drops the rest of
    // 21.6.
    EXPECT_EQ(RoundToInt(label.fontSize * Canvas::ScreenScale()), Screen::size.y * 3 / 100);
    EXPECT_TRUE(Shows(label.Text()));

    GameSettings::instance->SetShowFPS(false);
    Wait(0.1f);
    EXPECT_FALSE(Shows(label.Text()));
}

TEST_F(ShellTest, EveryButtonOfTheShellTheMenuAndTheSettingsClicks) {
    StartGame();
    GameSettings::audioMixerMusic.volume = AudioMixer::kSilence;
    Wait(0.5f);
    std::ignore = AudioDevice::Hear(1);  // what the start has queued
    // The quiet menu has to stay below the threshold, or a match later on would prove nothing.
    ASSERT_LT(ClickHeard(), kClickMatch) << "the quiet menu";
    // Other interface sounds must not pass for the click either.
    for (const char* other : {"swish", "fanfare"}) {
        SoundsManager::instance->RingFromKey(other);
        ASSERT_LT(ClickHeard(), kClickMatch) << "the " << other << " alone";
        std::ignore = AudioDevice::Hear(1.5f);  // the rest of it
    }
    // Each button must be on screen when its turn comes, so the order of the list is a path
    // through the panels. The mix is heard right after the tap; the wait and the second listening
    // then let the panel settle and use up its sound before the next tap.
    const auto expectClicks = [&](std::initializer_list<const char*> buttons) {
        for (const char* button : buttons) {
            ASSERT_TRUE(Play(fmt::format("tap {}", button)));
            EXPECT_GT(ClickHeard(), kClickMatch) << button;
            Wait(0.7f);
            std::ignore = AudioDevice::Hear(0.7f);
        }
    };
    // As the script names them; a switch by where it is at 1280 x 720.
    expectClicks({"\"Profile\"",  "\"Back\"",        "\"Achievements\"", "\"Back\"", "\"Statistics\"", "\"Back\"",
                  "\"Settings\"", "\"Sound\"",       "\"Graphics\"",     "\"Low\"",  "\"High\"",       "726 288",
                  "646 288",      "\"Language\"",    "\"Region\"",       "1126 160", "\"Europe\"",     "1206 160",
                  "\"Controls\"", "\"Tilt\"",        "\"Buttons\"",      "\"Back\"", "\"Garage\"",     "\"Appearance\"",
                  "\"Back\"",     "\"Performance\"", "\"Back\"",         "\"Back\"", "\"Race\""});
    // The same shell over a race, whose cars are quietened as the music is.
    ASSERT_TRUE(Play("load LocationPerformanceTest\nuntil-text \"GO!\" 60"));
    VehicleSettings::engineMixer.volume = VehicleSettings::effectsMixer.volume = AudioMixer::kSilence;
    Wait(0.5f);
    // Discards what the cars had queued before they were silenced.
    std::ignore = AudioDevice::Hear(1);
    expectClicks({"\"Settings\"", "\"Sound\"", "\"Controls\"", "\"Back\""});
}

}  // namespace
}  // namespace oncoming
