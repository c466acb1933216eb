// Small components for buttons to call, and two for developers.
#pragma once

#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "game/core/cars/vehicle_data_pool.h"
#include "game/core/scenes.h"

namespace oncoming {

class EnableDisableObject : public Component {
public:
    Ref<Object> targetObject;

    void EnableDisable();
};

class ImageChangeColor : public Component {
public:
    Ref<Image> myImage;
    Color defaultColor;
    Color secondColor;

    void SetDefaultColor() { myImage->color = defaultColor; }
    void SetSecondColor() { myImage->color = secondColor; }
};

class Returntolauncher : public Component {
public:
    /// Without the loading screen.
    void Return(const std::string& name) { Scene::Load(name); }
};

/// Both operations work behind the loading screen.
class LoadChoosedScene : public Component {
public:
    Scenes scene{};

    void LoadScene(bool activateUpperPanel);
    /// When connected it only disconnects; whoever handles that loads a scene.
    void Disconnect();
};

/// Shows the paint type that is stored for the first car, in its object's label.
class ViperMaterialTypeControll : public Component {
public:
    Ref<VehicleDataPool> vehicleDataPool;

private:
    void Update() override;
};

/// Takes the click sound off every control of a kind.
class TestAddExecutor : public Component {
public:
    /// Set in the scene; the removal does not need it.
    std::string firstKey = "MainLauncher";

    void AddExecutrosButton();
    void AddExecutrosToggle();
};

}  // namespace oncoming
