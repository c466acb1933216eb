// Takes the pictures by which the list of owned cars shows each car as the player has built it.
#pragma once

#include <filesystem>

#include "engine/base/run.h"
#include "engine/render/camera.h"
#include "game/garage/choosing/panel_with_all_cars.h"

namespace oncoming {

/// Films one frame through `camera`, whose object may be inactive.
[[nodiscard]] Picture Capture(Camera& camera, Size2 size);

class ScreenshotMaker : public Component {
public:
    static constexpr Size2 kPictureSize{766, 500};

    /// That car needs a new picture.
    static inline PerRun<Event<VehicleName>> eventCarChanged;

    Ref<Camera> camera;
    Ref<PanelWithAllCars> panelWithAllCars;
    Ref<ChangeVehicleManager> changeVehicleManager;
    /// Optional: shows each new picture.
    Ref<Image> imageForSprite;
    /// For authoring: pictures go to `pathForScreenshotsOfStartCars`, not to the player's folder.
    bool screenshotsForStartCars = false;
    std::filesystem::path pathForScreenshotsOfStartCars;
    std::filesystem::path pathForScreenshotsOfChangedCars;

    [[nodiscard]] std::filesystem::path PathOfChangedCar(VehicleName car) const {
        return pathForScreenshotsOfChangedCars / (NameOf(car) + ".png");
    }

    Task<> CreateScreenshotOfCar(VehicleName car);
    /// Of a temporary car, saved as `name`.png.
    Task<Sprite> CreateScreenshotOfCarData(VehicleData data, std::string name);
    Task<> CreateScreenshotsOfAllCars();
    /// At full render scale, whatever the player has set.
    [[nodiscard]] Picture CreateTexture2DAsScreenshot() const;
    void SetSpriteToImageObject(const Sprite& sprite);
    /// Makes the folder that pictures go to, if it is missing, and says so.
    static void MakeFolder(const std::filesystem::path& folder);

private:
    void Awake() override;
    void CallCreateScreenshotOfCar(VehicleName car);
    /// A frame after the build, when the wheels are set.
    Task<Picture> CaptureTempCar(Task<Ref<VehicleGarageBlank>> build);
    Task<Sprite> SaveTextureAsImage(Picture picture, std::string name);
};

}  // namespace oncoming
