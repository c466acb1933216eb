/*
 * Photographs cars for the car list and stores the pictures as PNG files. A change event starts a
 * task that films the car on display or, if that is a different one, a temporary build. The
 * picture is written to disk on a worker, then becomes a sprite for the optional preview image and
 * the list. The tasks span several frames, so what is on display is looked up after the wait, not
 * before.
 */
#include "game/garage/pictures/screenshot_maker.h"

#include "engine/base/files.h"
#include "engine/base/workers.h"
#include "game/core/settings/game_settings.h"

namespace oncoming {
namespace {

/// A texture's edges are not smoothed, so it is filmed this much larger and scaled down.
constexpr int kOversampling = 2;

}  // namespace

// For a size of 766 by 500 the camera renders 1532 by 1000, and the result is scaled down. The
// exchange detaches the camera from the texture, leaving it with no target, even if it had one
// before the call.
Picture Capture(Camera& camera, Size2 size) {
    camera.targetTexture = std::make_shared<RenderTexture>(size * kOversampling);
    camera.Render();
    return std::exchange(camera.targetTexture, nullptr)->Read().Resized(size);
}

void ScreenshotMaker::Awake() {
    pathForScreenshotsOfStartCars = AssetPath("screenshotsOfCars");
    pathForScreenshotsOfChangedCars = DataFolder() / "screenshotsOfCars";
    Log::Debug("ScreenshotMaker: Awake(): pathForScreenshotsOfStartCars={}", pathForScreenshotsOfStartCars.string());
    Log::Debug("ScreenshotMaker: Awake(): pathForScreenshotsOfChangedCars={}",
               pathForScreenshotsOfChangedCars.string());
    // Subscribes after both paths are set, because the handler's task needs them to save.
    eventCarChanged.AddListener(this, &ScreenshotMaker::CallCreateScreenshotOfCar);
}

// Starts the task and returns without waiting for the picture.
void ScreenshotMaker::CallCreateScreenshotOfCar(VehicleName car) {
    Log::Debug("ScreenshotMaker: CallCreateScreenshotOfCar(): begin");
    CreateScreenshotOfCar(car);
}

// The scale is raised and restored within one call that never suspends, so no ordinary frame is
// drawn in between at the higher scale.
Picture ScreenshotMaker::CreateTexture2DAsScreenshot() const {
    GameSettings::instance->SetMaximumRenderScale();
    Picture picture = Capture(*camera, kPictureSize);
    GameSettings::instance->RestoreRenderScale();
    return picture;
}

void ScreenshotMaker::SetSpriteToImageObject(const Sprite& sprite) {
    // The image is optional, and it may have been destroyed while the file was being written.
    if (!imageForSprite || !imageForSprite->IsLive()) return;
    imageForSprite->sprite = sprite;
    Log::Debug("ScreenshotMaker: SetSpriteToImageObject(): set sprite");
}

Task<> ScreenshotMaker::CreateScreenshotOfCar(VehicleName car) {
    // Previews are taken off the car in this frame, and are gone in the next.
    co_await NextFrame();
    const Ref<VehicleGarageBlank> shown = changeVehicleManager->createdVehicle;
    Picture picture;
    // The car on display already stands as the player built it and can be filmed directly. With
    // none, a destroyed one or another car there, a temporary build is needed.
    if (shown && shown->IsLive() && shown->vehicleName == car) {
        picture = CreateTexture2DAsScreenshot();
    } else {
        picture = co_await CaptureTempCar(changeVehicleManager->CreateCarWithStartAssembly(car));
    }
    const Sprite sprite = co_await SaveTextureAsImage(std::move(picture), NameOf(car));
    panelWithAllCars->UpdateImageForCar(car, sprite);
    Log::Debug("ScreenshotMaker: CreateScreenshotOfCar: vehicle={}, end of method", car);
}

// Unlike `CreateScreenshotOfCar`, this leaves the car list alone and hands the sprite to the
// caller.
Task<Sprite> ScreenshotMaker::CreateScreenshotOfCarData(VehicleData data, std::string name) {
    Picture picture = co_await CaptureTempCar(changeVehicleManager->CreateCarWithData(std::move(data), false));
    co_return co_await SaveTextureAsImage(std::move(picture), std::move(name));
}

// Waits for each car before starting the next, because they share one camera and `DestroyTempCar`
// does not say which car it means. `cars` refers to the manager's own list, which must not change
// until the task ends.
Task<> ScreenshotMaker::CreateScreenshotsOfAllCars() {
    const std::vector<VehicleName>& cars = changeVehicleManager->availableVehicles;
    Log::Debug("ScreenshotMaker: CreateScreenshotsOfAllCars: count of cars = {}", cars.size());
    for (const VehicleName car : cars) {
        Log::Debug("ScreenshotMaker: CreateScreenshotsOfAllCars: i'm gonna create screenshot of {}", car);
        co_await CreateScreenshotOfCar(car);
        co_await NextFrame();
    }
}

// The car must outlast the capture, so it is destroyed after the picture has been taken. The
// picture holds its own pixels and stays valid without it.
Task<Picture> ScreenshotMaker::CaptureTempCar(Task<Ref<VehicleGarageBlank>> build) {
    co_await build;
    co_await NextFrame();
    co_await EndOfFrame();
    Picture picture = CreateTexture2DAsScreenshot();
    changeVehicleManager->DestroyTempCar();
    co_return picture;
}

void ScreenshotMaker::MakeFolder(const std::filesystem::path& folder) {
    if (std::filesystem::exists(folder)) return;
    std::filesystem::create_directories(folder);
    Log::Debug("ScreenshotMaker: CreateScreenshotOfStartCar(): Created folder: {}", folder.string());
}

Task<Sprite> ScreenshotMaker::SaveTextureAsImage(Picture picture, std::string name) {
    const std::filesystem::path folder =
        screenshotsForStartCars ? pathForScreenshotsOfStartCars : pathForScreenshotsOfChangedCars;
    MakeFolder(folder);
    const std::filesystem::path path = folder / (name + ".png");
    // The worker gets copies, because the picture is moved into the sprite below. Waiting here
    // means that the file has been written before the sprite is shown or returned.
    co_await RunOnWorker([picture, path] { WriteFile(path, picture.EncodePng()); });
    Log::Debug("ScreenshotMaker: CreateScreenshotOfStartCar(): Saved the sprite as {}.png in {}", name, path.string());
    Sprite sprite(std::move(picture));
    sprite.pivot = {0, 0};
    SetSpriteToImageObject(sprite);
    co_return sprite;
}

}  // namespace oncoming
