/*
 * Sorts the enabled cameras by depth, converts between the world and the pixels, and decides when
 * cameras with a texture film. `PixelRect` and `Projection` underlie the conversions, so those
 * follow changes to the viewport, lens or target at once. For filming, `requested_` notes a wish
 * and `behind_` a picture that is due; `FilmTextures` turns the first into the second, and
 * `Render` settles it.
 */
#include "engine/render/camera.h"

#include "engine/platform/application.h"
#include "engine/render/graphics.h"

namespace oncoming {
namespace {

std::vector<Camera*> liveCameras;

}  // namespace

Camera* Camera::Main() {
    const std::vector<Camera*> cameras = All();
    auto match = std::ranges::find_if(cameras, [](Camera* camera) { return camera->GetObject().tag == kMainTag; });
    if (match == cameras.end()) match = std::ranges::find(cameras, nullptr, &Camera::targetTexture);
    return match == cameras.end() ? nullptr : *match;
}

std::vector<Camera*> Camera::All() {
    std::vector<Camera*> cameras;
    for (Camera* camera : liveCameras) {
        // The upper bound puts a camera after those of equal depth, so these keep the order of
        // enabling.
        cameras.insert(std::ranges::upper_bound(cameras, camera->depth, {}, &Camera::depth), camera);
    }
    return cameras;
}

Rect Camera::PixelRect() const {
    const Vec2 size = targetTexture ? targetTexture->Size() : Screen::size;
    return {viewport.min * size, viewport.max * size};
}

float Camera::Aspect() const {
    // At least one pixel each way, so that an empty viewport does not divide by zero.
    const Vec2 size = glm::max(PixelRect().Size(), 1.0f);
    return size.x / size.y;
}

Mat4 Camera::WorldToView() const {
    // The inverse of the object's rotation and position, without its scale, so distances stay in
    // world units.
    return glm::translate(glm::mat4_cast(glm::conjugate(GetObject().Rotation())), -GetObject().Position());
}

Mat4 Camera::Projection() const {
    if (customProjection) return *customProjection;
    const Vec2 half = Vec2(Aspect(), 1) * orthographicSize;
    const float angle = std::clamp(fieldOfView, 1.0f, 179.0f) * kDegToRad;
    const Mat4 lens = orthographic ? glm::ortho(-half.x, half.x, -half.y, half.y, nearClip, farClip)
                                   : glm::perspective(angle, Aspect(), nearClip, farClip);
    // Clip space is 2 wide, hence the doubling: a shift of 0.5 moves the picture by half the
    // viewport.
    return Compose(Vec3(lensShift * 2.0f, 0)) * lens;
}

View Camera::GetView(const Mat4& world) const {
    View view(WorldToView() * world, Projection(), cullingMask);
    view.detailReach = detailReach;
    return view;
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    const Vec4 seen = WorldToView() * Vec4(world, 1);
    const Vec4 clip = Projection() * seen;
    // A point level with the eye has no place in a perspective picture; it gets the middle.
    const Vec2 share = clip.w == 0 ? Vec2(0.5f) : Vec2(clip) / clip.w * 0.5f + 0.5f;
    return {PixelRect().min + share * PixelRect().Size(), seen.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    const Mat4 lens = Projection();
    const Vec2 share = (Vec2(screen) - PixelRect().min) / glm::max(PixelRect().Size(), 1.0f) - lensShift;
    // The lens's diagonal undoes its scaling. With 90 degrees it is 1 vertically, so the top edge
    // at 10 metres lies 10 metres up. An orthographic view is equally wide at any depth.
    const Vec2 across = (share * 2.0f - 1.0f) / Vec2(lens[0][0], lens[1][1]) * (orthographic ? 1 : screen.z);
    return GetObject().Position() + GetObject().Rotation() * Vec3(across, screen.z);
}

Ray Camera::ScreenPointToRay(Vec2 screen) const {
    const Vec3 origin = ScreenToWorldPoint({screen, nearClip});
    return {origin, Normalized(ScreenToWorldPoint({screen, farClip}) - origin)};
}

void Camera::FilmTextures(bool skip) {
    for (Camera* camera : All()) {
        if (!camera->targetTexture) continue;
        // The exchange stands first so that a request is used up in any case. Cameras not on
        // demand fall due every time.
        camera->behind_ |= std::exchange(camera->requested_, false) || !camera->onDemand;
        // A skipped frame holds back only the cameras that film all the time; a request is still
        // met.
        if (camera->behind_ && (camera->onDemand || !skip)) camera->Render();
    }
}

void Camera::CatchUp(const RenderTexture& texture) {
    for (Camera* camera : All()) {
        if (camera->behind_ && camera->targetTexture.get() == &texture) camera->Render();
    }
}

void Camera::Render() {
    // Cleared before filming, so that a `CatchUp` for this texture meanwhile does not start it
    // again.
    behind_ = false;
    Graphics::Get().Film(*this);
}

void Camera::OnEnable() {
    liveCameras.push_back(this);
    // Lets an on-demand camera film once after it is enabled.
    requested_ = true;
}

void Camera::OnDisable() { std::erase(liveCameras, this); }

}  // namespace oncoming
