// Where a point of the world or of the screen lies on a canvas, counted from the canvas's middle.
#pragma once

#include "engine/platform/application.h"
#include "engine/render/camera.h"
#include "engine/widgets/canvas.h"

namespace oncoming::CanvasPositioningExtensions {

[[nodiscard]] inline Vec3 ViewportToCanvasPosition(const Canvas& canvas, Vec2 viewport) {
    return {(viewport - 0.5f) * canvas.Size(), 0};
}

[[nodiscard]] inline Vec3 ScreenToCanvasPosition(const Canvas& canvas, Vec2 screenPosition) {
    return ViewportToCanvasPosition(canvas, screenPosition / Vec2(Screen::size));
}

[[nodiscard]] inline Vec3 WorldToCanvasPosition(const Canvas& canvas, Vec3 worldPosition,
                                                const Ref<Camera>& camera = Camera::Main()) {
    return ScreenToCanvasPosition(canvas, camera->WorldToScreenPoint(worldPosition));
}

}  // namespace oncoming::CanvasPositioningExtensions
