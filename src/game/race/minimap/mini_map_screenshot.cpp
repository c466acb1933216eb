/*
 * When F12 is pressed, renders the main camera once more into an off-screen texture and writes the
 * pixels to a PNG.
 */
#include "game/race/minimap/mini_map_screenshot.h"

#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/platform/application.h"
#include "engine/render/camera.h"

namespace oncoming {
namespace {

Picture Photograph(Camera& camera, Size2 size) {
    const auto film = std::make_shared<RenderTexture>(size);
    // The usual target must come back after the render, or the camera would keep drawing into the
    // film.
    const RenderTexturePtr usualTarget = std::exchange(camera.targetTexture, film);
    camera.Render();
    camera.targetTexture = usualTarget;
    return film->Read();
}

}  // namespace

void MiniMapScreenshot::Update() {
    if (!Input::KeyPressed(Key::F12) || !Camera::Main()) return;
    Photograph(*Camera::Main(), Screen::size * superSize).SavePng(DataFolder() / filename);
    Log::Info("Screenshot saved as {}", filename);
}

}  // namespace oncoming
