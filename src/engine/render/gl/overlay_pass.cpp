/*
 * Gathers a frame's interface shapes into one mesh and draws it batch by batch, each with its own
 * clip, texture and shader variant. `Prepare` must run first: it leaves behind the batches, the
 * mesh and the blurred backdrop that `Draw` reads.
 */
#include "engine/render/gl/overlay_pass.h"

#include "engine/base/failure.h"
#include "engine/platform/application.h"

namespace oncoming {
namespace {

using Mode = OverlayStyle::Mode;

constexpr float kBackdropSpread = 1.4f;

ProgramLibrary::Keywords KeywordsFor(const OverlayStyle& style) {
    ProgramLibrary::Keywords keywords;
    if (style.mode == Mode::DistanceField) keywords.insert("DISTANCE_FIELD");
    if (style.mode == Mode::Blur) keywords.insert("BLUR");
    if (style.clip && style.clipRadius > 0) keywords.insert("ROUND_CLIP");
    return keywords;
}

}  // namespace

void OverlayPass::Prepare(const TexturePtr& scene) {
    // Starts empty, or the last frame's shapes would be drawn again.
    overlay_ = {};
    Guarded("drawing the interface", [this] { Overlay::drawing.Invoke(overlay_); });
    triangles_.Set(overlay_.TakeTriangles());
    // One blurred copy serves all batches that ask for it, and a frame with none skips the work.
    if (std::ranges::any_of(overlay_.Batches(), [](const auto& batch) { return batch.style.mode == Mode::Blur; })) {
        properties_.SetTexture("_Backdrop", blur_.Melt(scene, kBackdropSpread));
    }
}

void OverlayPass::Draw() {
    RasterState{.mix = RasterState::Mix::Over}.Apply();
    triangles_.Bind();
    properties_.SetVector("_ScreenSize", Vec4(Screen::size, 0, 0));
    for (const auto& [style, firstIndex, indexCount] : overlay_.Batches()) {
        Device::Clip(style.clip);
        // The shader gets centre and half size: a clip from (10, 20) to (110, 60) becomes (60, 40,
        // 50, 20).
        if (style.clip) properties_.SetVector("_Clip", Vec4(style.clip->Center(), style.clip->Size() * 0.5f));
        properties_.SetFloat("_ClipRadius", style.clipRadius);
        properties_.SetTexture("_MainTex", style.texture);
        device_.programs.Get("overlay", KeywordsFor(style)).Use(properties_);
        device_.Draw(firstIndex, indexCount);
    }
    // The clip is device state and would otherwise cut whatever is drawn next.
    Device::Clip(std::nullopt);
}

}  // namespace oncoming
