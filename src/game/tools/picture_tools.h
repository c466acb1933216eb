// For authoring: writes pictures of opponents' cars and of rims to files. No screen of the game has them.
#pragma once

#include "game/core/campaign/location_data.h"
#include "game/garage/pictures/screenshot_maker.h"

namespace oncoming {

/// Photographs every opponent's car when it starts. Its object carries the `ScreenshotMaker`.
class ScreenshotCreator : public Component {
public:
    OrderedMap<std::string, EnemyData> enemyDatabase;

private:
    void Start() override { PhotographAll(); }
    Task<> PhotographAll();
};

/// Photographs one car, and makes sure that the opponents have an entry of that name.
class ScreenshotTester : public Component {
public:
    std::string name;
    VehicleData vehicleData;
    OrderedMap<std::string, EnemyData> enemyPhotoData;
    Sprite currentSprite;
    Ref<ScreenshotMaker> screenshotMaker;

    Task<> ScreenShot();
};

/// Shows each rim in turn, and writes it to RimIcon_INDEX.png.
class DetailScreenshotMaker : public Component {
public:
    std::vector<Ref<Object>> rims;
    Ref<Camera> camera;
    std::filesystem::path filePath;

    void ScreenshotStart() { GetAllScreens(); }

private:
    Task<> GetAllScreens();
};

}  // namespace oncoming
