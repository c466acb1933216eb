/*
 * Tasks that take pictures of cars and rims one after another. The car tasks leave the capture to
 * ScreenshotMaker and wait for it, while the rim task captures and writes its files itself.
 */
#include "game/tools/picture_tools.h"

#include "engine/base/files.h"

namespace oncoming {
namespace {

constexpr float kSecondsBetweenRims = 0.05f;

}  // namespace

Task<> ScreenshotCreator::PhotographAll() {
    Log::Debug("Screenshot enemy start");
    for (const auto& [name, enemy] : enemyDatabase) {
        Log::Debug("CReate scpeen shot {}", name);
        co_await GetObject().Require<ScreenshotMaker>().CreateScreenshotOfCarData(enemy.vehicleData, name);
    }
}

Task<> ScreenshotTester::ScreenShot() {
    currentSprite = co_await screenshotMaker->CreateScreenshotOfCarData(vehicleData, name);
    // Adds an empty entry only for a new name, so data already held under that name is kept.
    if (!enemyPhotoData.contains(name)) enemyPhotoData[name] = {};
}

Task<> DetailScreenshotMaker::GetAllScreens() {
    for (std::size_t index = 0; index < rims.size(); ++index) {
        rims[index]->SetActive(true);
        const std::string fileName = fmt::format("RimIcon_{}.png", index);
        Log::Debug("ScreenshotMaker: CreateScreenshotOfStartCar(): folderPath = {}", filePath.string());
        ScreenshotMaker::MakeFolder(filePath);
        WriteFile(filePath / fileName, Capture(*camera, ScreenshotMaker::kPictureSize).EncodePng());
        Log::Debug("ScreenshotMaker: CreateScreenshotOfStartCar(): Saved the sprite as {} in {}", fileName,
                   (filePath / fileName).string());
        Log::Debug("ScreenshotMaker: CreateScreenshotOfCar: detail={}, end of method", rims[index]->name);
        co_await Delay(kSecondsBetweenRims);
        // Hidden before the next rim is shown, so that two rims from the list do not share a
        // picture; this relies on them all being inactive at the start.
        rims[index]->SetActive(false);
    }
}

}  // namespace oncoming
