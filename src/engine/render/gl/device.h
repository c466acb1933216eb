// What the drawing passes share: the shaders, the fixed state and the counted draw calls.
#pragma once

#include "engine/render/frame_counts.h"
#include "engine/render/gl/program.h"
#include "engine/render/mesh.h"

namespace oncoming {

/// Everything that decides how fragments reach the target.
struct RasterState {
    enum class Mix { Replace, Over, Add };
    enum class Faces { Both, Clockwise, Anticlockwise };

    Mix mix = Mix::Replace;
    Faces faces = Faces::Both;
    bool testsDepth = false;
    bool writesDepth = false;
    /// Pulls the depth toward the viewer, so as to win against the surface on which it lies.
    bool lifted = false;

    void Apply() const;
    auto operator<=>(const RasterState&) const = default;
};

class Device {
public:
    Device();
    ~Device() { GpuObject::ForgetAll(); }

    ProgramLibrary programs;
    FrameCounts counts;

    /// Draws part of the bound mesh.
    void Draw(std::size_t firstIndex, std::size_t indexCount, std::size_t instances = 1);
    /// Runs a shader over the whole viewport.
    void Cover(Program& program, const ShaderProperties& properties, const RasterState& state = {});

    /// Nothing is drawn or cleared outside these pixels.
    static void Clip(const std::optional<Rect>& pixels);
    /// Sets the viewport, and clips to it.
    static void Confine(Rect pixels);
    /// Clears the depth, and the colour if one is given.
    static void Clear(std::optional<Color> color);

private:
    Mesh cover_;
};

/// Replaces `target` unless it has that size already.
RenderTexture& KeepSized(RenderTexturePtr& target, Size2 size, RenderTexture::Depth depth = RenderTexture::Depth::None);

}  // namespace oncoming
