/*
 * Brings the finished scene to the screen, with the chosen effects or as a plain copy.
 * `PublishGrading` condenses contrast and the lookup table into one matrix and sets it as a global
 * shader property, apart from `Draw`. `Draw` gathers keywords and properties for a single covering
 * pass, and remembers the camera's matrix from call to call for motion blur.
 */
#include "engine/render/gl/finish_pass.h"

#include <GLES3/gl3.h>

#include "engine/platform/application.h"
#include "engine/render/post_processing.h"
#include "engine/render/quality.h"

namespace oncoming {
namespace {

/// Motion blur takes everything to lie this many metres ahead.
constexpr float kSmearedDepth = 14;
/// The share of the picture by which the strongest distortion moves its corners.
constexpr float kStrongestDistortion = 0.3f;

/// Close to what the shaders' tone curve makes of a bright light.
float Shown(float light) { return std::min(light / (light + 0.12f), 0.98f); }

Vec3 Graded(float grey, const PostProcessing& effects) {
    const bool corrected = effects.colorAdjustments.active && Quality::Settings().colorCorrection;
    const float contrast = corrected ? effects.colorAdjustments.contrast / 100 : 0;
    // Moves the grey toward an S-curve. At a contrast of 50, 0.25 goes halfway to 0.156 and
    // becomes 0.203; 0, 0.5 and 1 stay put.
    grey += (SmoothStep(0, 1, grey) - grey) * contrast;
    if (!effects.colorLookup.active || !effects.colorLookup.texture) return Vec3(grey);
    const Picture table = effects.colorLookup.texture->Read();
    // Reads only the row at 0. In a table 256 wide, a grey of 1/3 falls on column 85.
    const Color color = table.At(RoundToInt(Clamp01(grey) * static_cast<float>(table.Size().x - 1)), 0).ToColor();
    return {color.r, color.g, color.b};
}

void BindScreen() {
    // Replaces only the drawing side, so a framebuffer bound for reading stays bound.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glViewport(0, 0, Screen::size.x, Screen::size.y);
}

void CopyToScreen(const RenderTexture& scene) {
    // Must come before `BindScreen`, which leaves the scene in place as the source of the blit.
    scene.BindAsTarget();
    BindScreen();
    glBlitFramebuffer(0, 0, scene.Size().x, scene.Size().y, 0, 0, Screen::size.x, Screen::size.y, GL_COLOR_BUFFER_BIT,
                      scene.Size() == Screen::size ? GL_NEAREST : GL_LINEAR);
}

}  // namespace

void FinishPass::PublishGrading() {
    const PostProcessing& effects = PostProcessing::Current();
    // The cubic through four evenly spaced greys.
    Mat4 powers;
    Mat4 values;
    for (int i = 0; i < 4; ++i) {
        const float grey = static_cast<float>(i) / 3;
        powers[i] = {1, grey, grey * grey, grey * grey * grey};
        values[i] = Vec4(Graded(grey, effects), 0);
    }
    // Each column of `powers` holds 1, g, g² and g³ for one grey, so this solves for the matrix
    // that takes them to the graded colours. The inverse exists because the four greys differ.
    // Where nothing is graded, the result gives back the grey itself.
    ShaderProperties::Globals().SetMatrix("_Grade", values * glm::inverse(powers));
    const bool toneCurve = effects.tonemapping.active && Quality::Settings().colorCorrection;
    ShaderProperties::Globals().SetFloat("_Tonemapping", toneCurve ? 1 : 0);
}

void FinishPass::Draw(const RenderTexturePtr& scene, const Mat4& worldToClip) {
    // Needs the matrix of the previous call, so it comes before the next line overwrites that.
    const Mat4 reprojection = Reprojection(worldToClip);
    // Stored ahead of the early return, so that motion blur does not start from an old view once
    // post-processing is turned on.
    lastWorldToClip_ = worldToClip;
    if (!Quality::Current().postProcessing) return CopyToScreen(*scene);

    const PostProcessing& effects = PostProcessing::Current();
    const GraphicsSettings& chosen = Quality::Settings();
    ProgramLibrary::Keywords keywords;
    ShaderProperties properties;
    properties.SetTexture("_MainTex", scene);
    properties.SetVector("_Texel", Vec4(1.0f / Vec2(scene->Size()), 0, 0));
    if (Quality::Current().smoothEdges) keywords.insert("SMOOTH_EDGES");
    if (effects.vignette.active && chosen.vignette) properties.SetFloat("_Vignette", effects.vignette.intensity);
    if (effects.lensDistortion.active) {
        properties.SetFloat("_Distortion", effects.lensDistortion.intensity * kStrongestDistortion);
    }
    if (const Bloom& bloom = effects.bloom; bloom.active && chosen.bloom) {
        keywords.insert("BLOOM");
        // The threshold is given as light, but `Melt` compares what is shown: 1 becomes about
        // 0.89.
        properties.SetTexture("_Bloom", bloom_.Melt(scene, bloom.blurSize, Shown(bloom.threshold)));
        properties.SetFloat("_BloomIntensity", bloom.intensity * 2);
    }
    if (const ColorAdjustments& colors = effects.colorAdjustments; colors.active && colors.saturation != 0) {
        keywords.insert("SATURATION");
        // A saturation of -100 gives 0, and 100 gives 2.
        properties.SetFloat("_Saturation", 1 + colors.saturation / 100);
    }
    if (effects.motionBlur.active && chosen.motionBlur) {
        keywords.insert("MOTION_BLUR");
        properties.SetMatrix("_Reprojection", reprojection);
        properties.SetFloat("_Smear", effects.motionBlur.intensity);
    }
    // Comes after the bloom, whose passes bind their own targets.
    BindScreen();
    device_.Cover(device_.programs.Get("finish", keywords), properties);
}

Mat4 FinishPass::Reprojection(const Mat4& worldToClip) const {
    // Under a perspective lens, clip z is a linear function of clip w, the distance ahead.
    const Mat4 clipToWorld = glm::inverse(worldToClip);
    // The world position's w is 1 over the distance ahead and linear in clip z, so this finds the
    // z that lies `kSmearedDepth` metres away.
    const float z = (1 / kSmearedDepth - clipToWorld[3].w) / clipToWorld[2].w;
    // Moves a screen position to that depth, into the world, and on to where the last view saw it.
    // An orthographic lens divides by zero above; the identity then stands for no motion.
    return std::isfinite(z) ? lastWorldToClip_ * clipToWorld * Compose({0, 0, z}) : Mat4(1);
}

}  // namespace oncoming
