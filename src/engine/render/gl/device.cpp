/*
 * Wraps the OpenGL state and draw calls that the passes share. `Cover` applies a state, a program
 * and the big triangle before it calls `Draw`, which counts what it issues; other callers of
 * `Draw` must bind these themselves. Blending and clearing both take colours as already multiplied
 * by their alpha.
 */
#include "engine/render/gl/device.h"

#include <GLES3/gl3.h>

namespace oncoming {
namespace {

void Switch(GLenum feature, bool on) { on ? glEnable(feature) : glDisable(feature); }

/// Calls `set` with the corner and size of the nearest whole pixels.
void SetPixels(void (*set)(GLint, GLint, GLsizei, GLsizei), Rect pixels) {
    const auto whole = [](Vec2 point) {
        return glm::clamp(Size2(RoundToInt(point.x), RoundToInt(point.y)), 0, Picture::kLargestSide);
    };
    // Rounds the two corners rather than the size, so that rectangles that meet at 10.6 both end
    // at 11, without gap or overlap.
    const Size2 corner = whole(pixels.min);
    // OpenGL rejects a negative size and would keep the previous rectangle.
    const Size2 size = glm::max(whole(pixels.max) - corner, 0);
    set(corner.x, corner.y, size.x, size.y);
}

}  // namespace

void RasterState::Apply() const {
    Switch(GL_BLEND, mix != Mix::Replace);
    if (mix == Mix::Over) glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Adds the colour but leaves the target's alpha alone.
    if (mix == Mix::Add) glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ZERO, GL_ONE);
    Switch(GL_CULL_FACE, faces != Faces::Both);
    // Names the winding that counts as the front; the other is culled.
    glFrontFace(faces == Faces::Anticlockwise ? GL_CCW : GL_CW);
    Switch(GL_DEPTH_TEST, testsDepth);
    glDepthMask(writesDepth);
    Switch(GL_POLYGON_OFFSET_FILL, lifted);
}

// One triangle that reaches past the viewport covers it without a diagonal seam.
Device::Device() : cover_({.positions = {{-1, -1, 0}, {-1, 3, 0}, {3, -1, 0}}, .indices = {0, 1, 2}}) {
    glDepthFunc(GL_LEQUAL);
    // Has effect only while `lifted` switches the offset on.
    glPolygonOffset(-1, -4);
    glDisable(GL_DITHER);
}

void Device::Draw(std::size_t firstIndex, std::size_t indexCount, std::size_t instances) {
    // OpenGL wants the start in bytes: index 6 is at 24.
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                            reinterpret_cast<const void*>(firstIndex * sizeof(std::uint32_t)),
                            static_cast<GLsizei>(instances));
    ++counts.drawCalls;
    counts.triangles += static_cast<int>(indexCount / 3 * instances);
}

void Device::Cover(Program& program, const ShaderProperties& properties, const RasterState& state) {
    state.Apply();
    program.Use(properties);
    cover_.Bind();
    Draw(0, 3);
}

void Device::Clip(const std::optional<Rect>& pixels) {
    Switch(GL_SCISSOR_TEST, pixels.has_value());
    if (pixels) SetPixels(glScissor, *pixels);
}

void Device::Confine(Rect pixels) {
    SetPixels(glViewport, pixels);
    Clip(pixels);
}

void Device::Clear(std::optional<Color> color) {
    // `glClear` obeys the depth mask, which the last `Apply` may have turned off.
    glDepthMask(GL_TRUE);
    if (color) glClearColor(color->r * color->a, color->g * color->a, color->b * color->a, color->a);
    glClear(GL_DEPTH_BUFFER_BIT | (color ? GL_COLOR_BUFFER_BIT : 0));
}

RenderTexture& KeepSized(RenderTexturePtr& target, Size2 size, RenderTexture::Depth depth) {
    // Small pictures divided by 4 or 8 can come to 0, which becomes 1 here.
    size = glm::clamp(size, 1, Picture::kLargestSide);
    // Whoever still holds the old texture keeps it alive.
    if (!target || target->Size() != size) target = std::make_shared<RenderTexture>(size, depth);
    return *target;
}

}  // namespace oncoming
