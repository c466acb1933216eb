/*
 * Drives the menu's controller directly and looks at its panels after stretches of game time, some
 * shorter than a fade and some longer. The short waits catch a state in the middle of a change,
 * the long ones its end. Tests that leave the scene also listen to the top bar's event and watch
 * references into the old scene expire.
 */
#include "game/core/game_manager.h"
#include "game/support/game_test.h"
#include "game/ui/menu/main_menu_ui_controller.h"
#include "game/ui/shell/upper_panel_controller.h"

namespace oncoming {
namespace {

using MainMenuTest = GameTest;

/// Long enough for any of the menu's fades.
constexpr float kFaded = 0.4f;

TEST_F(MainMenuTest, PanelsAndTheBackgroundFadeAndTheStripsTakeTurns) {
    StartGame();
    MainMenuUIController& menu = *MainMenuUIController::instance;

    Image& background = *menu.mainBG;
    // The tint is copied, not referenced, because the fade changes the background's own colour.
    const Color tint = background.color;
    menu.ActivateMainBG(true);
    EXPECT_TRUE(background.GetObject().ActiveSelf()) << "it shows before it fades in";
    Wait(kFaded);
    EXPECT_EQ(background.color, tint.WithAlpha(1)) << "only the alpha changes";
    menu.ActivateMainBG(false);
    // This is well inside the fade, so an object switched off at once would be caught here.
    Wait(0.05f);
    EXPECT_TRUE(background.GetObject().ActiveSelf()) << "it goes only once it has faded";
    Wait(kFaded);
    EXPECT_FALSE(background.GetObject().ActiveSelf());
    EXPECT_EQ(background.color, tint);

    for (const Ref<CanvasGroup>& group : {menu.lobbyPanelCG, menu.mainPanelCG}) {
        const auto show = [&](bool shown) {
            // The same checks serve both panels; the group decides which of the two methods is
            // called.
            group == menu.lobbyPanelCG ? menu.ActivateLobbyPanel(shown) : menu.ActivateMainPanel(shown);
            Wait(kFaded);
        };
        show(false);
        EXPECT_FALSE(group->GetObject().ActiveSelf());
        show(true);
        EXPECT_TRUE(group->GetObject().ActiveSelf());
        EXPECT_EQ(group->alpha, 1);
    }

    menu.PrepairingUIConnect(false);
    EXPECT_TRUE(menu.waitIconGo->ActiveSelf());
    EXPECT_FALSE(menu.mainPanelBtnsPanelCG->GetObject().ActiveSelf());
    menu.PrepairingUIConnect(true);
    EXPECT_FALSE(menu.waitIconGo->ActiveSelf());

    // The strips change one after the other: 0.1 seconds in, the main strip is still going and the
    // garage strip must not show. Two fades, 0.8 seconds, leave room for both.
    menu.LoadGarage();
    Wait(0.1f);
    EXPECT_FALSE(menu.garagePanelBtnsPanelCG->GetObject().ActiveSelf()) << "the garage waits for the main strip";
    Wait(2 * kFaded);
    EXPECT_FALSE(menu.mainPanelBtnsPanelCG->GetObject().ActiveSelf());
    EXPECT_TRUE(menu.garagePanelBtnsPanelCG->GetObject().ActiveSelf());
    menu.LoadMainPanel();
    Wait(2 * kFaded);
    EXPECT_TRUE(menu.mainPanelBtnsPanelCG->GetObject().ActiveSelf());
    EXPECT_FALSE(menu.garagePanelBtnsPanelCG->GetObject().ActiveSelf());
}

TEST_F(MainMenuTest, ASceneIsLoadedBehindTheLoadingScreenWithoutTheTopBar) {
    StartGame();
    // Empty until the event is raised, so an event that never came differs from one that said
    // false.
    std::optional<bool> topBarShown;
    const Subscription watching =
        UpperPanelController::activateEvent.AddListener([&](bool shown) { topBarShown = shown; });
    MainMenuUIController::instance->LoadScene("LocationMap");
    EXPECT_EQ(topBarShown, false);
    // The call returns before the scene changes, so the old name still holds here.
    EXPECT_EQ(Scene::ActiveName(), "NetTest_Launcher") << "the loading screen fades in first";
    EXPECT_TRUE(WaitUntil([] { return Scene::ActiveName() == "LocationMap"; }));
}

TEST_F(MainMenuTest, LeavingOnlinePlayTellsTheLobbyNotToMoveOrLoadTheMenuAndReloadsTheScene) {
    StartGame();
    MainMenuUIController& menu = *MainMenuUIController::instance;
    const Ref<RaceLobby> lobby = menu.lobbyManager;
    EXPECT_TRUE(lobby->attemptToConnect);
    std::optional<bool> topBarShown;
    const Subscription watching =
        UpperPanelController::activateEvent.AddListener([&](bool shown) { topBarShown = shown; });
    menu.Disconnect();
    EXPECT_FALSE(lobby->attemptToConnect);
    EXPECT_TRUE(lobby->justDisconnect);
    EXPECT_EQ(topBarShown, true);
    // The lobby reference turns false when its scene is unloaded, and the instance is set again by
    // the scene that replaces it. Both are needed before the new controller is used; the reference
    // taken above belongs to the old one and must not be touched from here on.
    ASSERT_TRUE(WaitUntil([&] { return !lobby && MainMenuUIController::instance; }));
    EXPECT_TRUE(MainMenuUIController::instance->lobbyManager->attemptToConnect) << "a new lobby starts afresh";
}

}  // namespace
}  // namespace oncoming
