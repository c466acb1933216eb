#include "engine/render/gl/shadow_map.h"

#include <GLES3/gl3.h>

namespace oncoming {
namespace {

constexpr int kSide = 1536;
/// Shares of the shadows' reach: how far ahead of the camera the map is centred, and half its width.
constexpr float kAhead = 0.42f;
constexpr float kHalfWidth = 0.6f;
/// How far toward the sun, in metres, something may stand and still throw a shadow.
constexpr float kCasterReach = 110;

}  // namespace

void ShadowMap::Draw(ScenePass& scene, const View& camera, const Lighting& lighting) {
    const float halfWidth = lighting.shadowReach * kHalfWidth;
    // A low sun spreads the map's height over more ground, so less of it is needed.
    const Vec2 half(halfWidth, halfWidth * std::clamp(Normalized(lighting.toSun).y + 0.2f, 0.4f, 1.0f));
    const Vec2 texel = half * 2.0f / static_cast<float>(kSide);
    const Mat4 turn = glm::mat4_cast(glm::conjugate(LookRotation(-lighting.toSun)));
    Vec3 center = turn * Vec4(camera.eye + camera.forward * lighting.shadowReach * kAhead, 1);
    // Moving by whole texels keeps the edges from crawling.
    center = Vec3(glm::floor(Vec2(center) / texel) * texel, center.z);
    View sun(Compose(-center) * turn, glm::ortho(-half.x, half.x, -half.y, half.y, -kCasterReach, lighting.shadowReach),
             camera.layers);
    sun.purpose = View::Purpose::Shadows;
    sun.eye = camera.eye;

    BindAsTarget();
    Device::Clear(std::nullopt);
    scene.DrawDepth(sun);

    ShaderProperties& globals = ShaderProperties::Globals();
    globals.SetMatrix("_WorldToShadow", Compose(Vec3(0.5f), {}, Vec3(0.5f)) * sun.worldToClip);
    globals.SetVector("_ShadowRange", {lighting.shadowReach, texel.x, 0, 0});
}

void ShadowMap::BindAsTarget() {
    const bool fresh = !framebuffer_.Exists();
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.Name());
    glViewport(0, 0, kSide, kSide);
    if (!fresh) return;

    glActiveTexture(GL_TEXTURE0 + Program::kShadowUnit);
    glBindTexture(GL_TEXTURE_2D, depth_.Name());
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, kSide, kSide);
    constexpr std::pair<GLenum, GLint> kSettings[] = {
        {GL_TEXTURE_MIN_FILTER, GL_LINEAR},
        {GL_TEXTURE_MAG_FILTER, GL_LINEAR},
        {GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE},
        {GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE},
        {GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE},
    };
    for (const auto& [setting, value] : kSettings) glTexParameteri(GL_TEXTURE_2D, setting, value);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth_.Name(), 0);
    glActiveTexture(GL_TEXTURE0);
}

}  // namespace oncoming
