// The showroom with its car and cameras, and the garage's screens.
#pragma once

#include "content/screens/menu/main_menu.h"
#include "game/garage/cameras/camera_director.h"
#include "game/garage/garage_manager_ui.h"
#include "game/livery/canvas/livery_creator.h"

namespace oncoming {

/// What the builders of the garage's screens share.
struct Garage {
    /// Always active, unlike the screens, so it carries their controllers.
    Ref<Object> controllers;
    /// The showroom with everything in it.
    Ref<Object> stage;
    Ref<CameraDirector> director;
    Ref<ChangeVehicleManager> switcher;
    Ref<CostumizeAppearanceManager> appearance;
    Ref<GarageManagerUI> manager;
    Ref<LiveryCreator> livery;
    Ref<Object> notEnoughMoney;
    Ref<Object> notEnoughGold;
};

Garage BuildGarage(Object& scene, const MainMenu& menu);

}  // namespace oncoming
