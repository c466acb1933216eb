// The main menu and the choice of a game mode.
#pragma once

#include "engine/widgets/controls/button.h"
#include "game/ui/menu/main_menu_ui_controller.h"

namespace oncoming {

/// The menu's controller, and the buttons that lead to screens which are built elsewhere.
struct MainMenu {
    Ref<MainMenuUIController> controller;
    /// The safe area of the menu's canvas. Screens that are added to it lie over the menu.
    Ref<Object> screens;
    /// Empty; fades in in place of the main buttons.
    Ref<Object> garage;
    Ref<Button> garageButton;
    Ref<Button> campaignButton;
    Ref<Button> profileButton;
    Ref<Button> achievementsButton;
    Ref<Button> statisticsButton;
};

MainMenu BuildMainMenu(Object& scene);

}  // namespace oncoming
