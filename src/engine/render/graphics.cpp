/*
 * Runs a frame from start to finish. `DrawFrame` has the camera textures filmed, publishes the
 * shader globals, draws the other cameras into an off-screen target, takes that to the screen
 * through the finish pass, and puts the overlay on top. For the main camera, `DrawOnScene` first
 * prepares the shadow map and the mirrored view that the scene's shaders read. `DrawView` is the
 * step that filming and scene drawing share. `sceneReplaced` carries the news of an unloaded scene
 * to the next `BeginFrame`.
 */
#include "engine/render/graphics.h"

#include <GLES3/gl3.h>
#include <malloc.h>

#include "engine/base/time.h"
#include "engine/platform/application.h"
#include "engine/render/camera.h"
#include "engine/render/gl/finish_pass.h"
#include "engine/render/gl/overlay_pass.h"
#include "engine/render/gl/shadow_map.h"
#include "engine/render/post_processing.h"
#include "engine/render/quality.h"
#include "engine/scene/scene.h"

namespace oncoming {
namespace {

/// The shaders' clock starts again after this many seconds, before it loses precision.
constexpr double kClockPeriod = 5000;
constexpr float kMirrorSoftness = 0.6f;
/// So many new meshes in one frame come only with a scene load.
constexpr std::size_t kMeshesOfAWorld = 200;

Graphics* current = nullptr;
/// Whether a scene has gone since the last frame drawn.
bool sceneReplaced = false;

/// Making a world, or unloading one, leaves tens of megabytes free in the heaps.
void ReturnFreedMemory() {
#ifdef __GLIBC__
    // glibc tends to keep freed memory for later allocations; this hands back to the system what
    // it can.
    malloc_trim(0);
#endif
}

// These settings live in shared state, so one scene's look would carry over into the next if they
// were not reset.
void ForgetSceneLook() {
    Atmosphere::ResetFog();
    PostProcessing::Current().colorLookup.texture.reset();
    PostProcessing::Current().lensDistortion.intensity = 0;
}

void PublishGlobals() {
    Atmosphere::Publish();
    FinishPass::PublishGrading();
    // The remainder is taken in double precision and narrowed afterwards: 5003.25 seconds become
    // 3.25.
    ShaderProperties::Globals().SetFloat("_Time", static_cast<float>(std::fmod(Time::Now(), kClockPeriod)));
}

/// Null shows no reflection.
void PublishMirror(TexturePtr mirror, Size2 sceneSize) {
    // Tests `mirror` before the next line moves it away. A scene of 1000 by 500 pixels gives
    // (0.001, 0.002, 1, 0), which scales pixel positions to shares of the screen; all zeros mean
    // no mirror.
    ShaderProperties::Globals().SetVector("_MirrorScale", mirror ? Vec4(1.0f / Vec2(sceneSize), 1, 0) : Vec4());
    ShaderProperties::Globals().SetTexture("_Mirror", std::move(mirror));
}

}  // namespace

// Members are built in this order, so the device must stay ahead of the passes that hold a
// reference to it; it is also destroyed after them.
struct Graphics::Passes {
    Device device;
    ScenePass scene{device};
    ShadowMap shadows;
    Blur mirrorBlur{device};
    FinishPass finish{device};
    OverlayPass overlay{device};
    RenderTexturePtr sceneTarget;
    RenderTexturePtr mirrorTarget;
};

Graphics::Graphics() : passes_(std::make_unique<Passes>()) {
    current = this;
    ForgetSceneLook();
    Scene::unloaded.AddListener(this, [] {
        ForgetSceneLook();
        sceneReplaced = true;
    });
}

Graphics::~Graphics() { current = nullptr; }

Graphics& Graphics::Get() {
    if (!current) throw std::logic_error("the graphics have not been started");
    return *current;
}

void Graphics::BeginFrame() {
    GpuObject::CollectReleased();
    // Before the next scene goes to the device, so that it can reuse what the last one held.
    if (std::exchange(sceneReplaced, false)) ReturnFreedMemory();
    // Cleared before any camera films, so that drawing into textures counts toward the frame as
    // well.
    passes_->device.counts = {};
}

void Graphics::SkipFrame() {
    BeginFrame();
    Camera::FilmTextures(true);
}

void Graphics::DrawFrame() {
    BeginFrame();
    Camera::FilmTextures(false);
    PublishGlobals();

    // A scale of 0.5 on a 1920 by 1080 screen gives a target of 960 by 540.
    const Vec2 size = Vec2(Screen::size) * std::clamp(Quality::Settings().renderScale, 0.1f, 1.0f);
    KeepSized(passes_->sceneTarget, glm::round(size), RenderTexture::Depth::Buffer);
    std::vector<Camera*> cameras = Camera::All();
    // Cameras with a texture of their own are left to `FilmTextures` and `Film`, and do not draw
    // on the scene.
    std::erase_if(cameras, [](const Camera* camera) { return camera->targetTexture != nullptr; });
    // A first camera that fills the target and does not keep its content will clear it, or cover
    // it with sky, in `DrawView`. In the other cases parts of the last frame would show through.
    if (cameras.empty() || cameras[0]->background == Camera::Background::Keep ||
        cameras[0]->viewport != Rect{Vec2(0), Vec2(1)}) {
        passes_->sceneTarget->BindAsTarget();
        Device::Clear(kBlack);
    }
    for (const Camera* camera : cameras) DrawOnScene(*camera);

    // The backdrop is made here because `overlay.Draw` relies on the screen that the finish pass
    // leaves bound; nothing that binds another target may come between those two.
    passes_->overlay.Prepare(passes_->sceneTarget);
    const Camera* main = Camera::Main();
    passes_->finish.Draw(passes_->sceneTarget, main ? main->GetView().worldToClip : Mat4(1));
    passes_->overlay.Draw();
}

void Graphics::Film(const Camera& camera) {
    if (!camera.targetTexture) throw std::logic_error("the camera has no texture to film into");
    PublishGlobals();
    camera.targetTexture->BindAsTarget();
    // No shadow reach, since the shadow map is fitted to the main camera's view.
    DrawView(camera, camera.targetTexture->Size(), 0);
}

void Graphics::DrawOnScene(const Camera& camera) {
    // Shadows and mirror are for the main camera alone. `DrawView` looks up the atmosphere itself,
    // so other cameras can still show the sky.
    const Atmosphere* atmosphere = &camera == Camera::Main() ? Atmosphere::Current() : nullptr;
    const float shadowReach = atmosphere && Quality::Current().sunShadows ? atmosphere->lighting.shadowReach : 0;
    if (shadowReach > 0) passes_->shadows.Draw(passes_->scene, camera.GetView(), atmosphere->lighting);
    if (atmosphere && atmosphere->mirrorFloor && Quality::Current().postProcessing) {
        DrawMirror(camera, atmosphere->GetObject().Position().y);
    }
    // The shadow map and the mirror bind targets of their own, so the scene's is bound only after
    // them.
    passes_->sceneTarget->BindAsTarget();
    DrawView(camera, passes_->sceneTarget->Size(), shadowReach);
    if (passes_->scene.Rehearse(shadowReach > 0) >= kMeshesOfAWorld) ReturnFreedMemory();
    // Otherwise the next camera would show this one's reflection.
    PublishMirror(nullptr, {});
}

void Graphics::DrawMirror(const Camera& camera, float height) {
    const Size2 sceneSize = passes_->sceneTarget->Size();
    KeepSized(passes_->mirrorTarget, sceneSize / 2, RenderTexture::Depth::Buffer).BindAsTarget();
    Device::Clear(camera.backgroundColor);
    // Mirrors the world in the plane at `height`, as y becomes 2 * height - y: with the floor at
    // 3, a point at 5 goes to 1.
    const Mat4 flip = Compose({0, 2 * height, 0}, {}, {1, -1, 1});
    passes_->scene.Draw(camera.GetView(flip), nullptr, 0);
    PublishMirror(passes_->mirrorBlur.Soften(passes_->mirrorTarget, sceneSize / 2, kMirrorSoftness), sceneSize);
}

void Graphics::DrawView(const Camera& camera, Size2 targetSize, float shadowReach) {
    const Atmosphere* atmosphere = Atmosphere::Current();
    const bool showsSky = camera.background == Camera::Background::Sky && atmosphere && atmosphere->sky;
    const bool keepsColor = showsSky || camera.background == Camera::Background::Keep;
    if (camera.viewport != Rect{Vec2(0), Vec2(1)}) {
        // Shares become pixels: on a target 800 wide, 0.5 to 1 is 400 to 800. This precedes the
        // clear, which has to spare the areas of other cameras.
        Device::Confine({camera.viewport.min * Vec2(targetSize), camera.viewport.max * Vec2(targetSize)});
    }
    // Without a colour only the depth is cleared; the sky will cover the old colours, or the
    // camera wants them kept.
    Device::Clear(keepsColor ? std::nullopt : std::optional(camera.backgroundColor));
    passes_->scene.Draw(camera.GetView(), showsSky ? &*atmosphere->sky : nullptr, shadowReach);
    Device::Clip(std::nullopt);
}

Picture Graphics::ReadScreen() const {
    Picture picture(Screen::size);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glReadPixels(0, 0, Screen::size.x, Screen::size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.Pixels().data());
    // Blending may leave any alpha on the screen, so the picture is made opaque.
    for (Pixel& pixel : picture.Pixels()) pixel.a = 255;
    return picture;
}

void Graphics::WaitUntilDrawn() const { glFinish(); }

FrameCounts Graphics::Counts() const { return passes_->device.counts; }

}  // namespace oncoming
