// Draws what the renderers show into the bound target.
#pragma once

#include "engine/render/atmosphere.h"
#include "engine/render/gl/batches.h"
#include "engine/render/gl/device.h"

namespace oncoming {

class ScenePass {
public:
    explicit ScenePass(Device& device);

    /// `sky` may be null. `shadowReach` is 0 unless the shadow map is ready for this view.
    void Draw(const View& view, const Sky* sky, float shadowReach);
    void DrawDepth(const View& view);
    /// Uploads the meshes of new renderers, and draws nothing in each way that their materials may come to be drawn:
    /// drivers finish compiling a shader only at its first use, which must not be in mid-race.
    /// Tells how many meshes that was.
    std::size_t Rehearse(bool withShadows);

private:
    void DrawSky(const View& view, const Sky& sky);
    [[nodiscard]] Program& ProgramFor(const Batch::Key& key);
    void DrawBatch(const Batch& batch);
    void DrawInstances(const Batch& batch);

    Device& device_;
    GpuObject instances_{GpuObject::Kind::Buffer};
    Mesh speck_;
    /// The programs, each with the state that it was drawn in, that are ready.
    std::set<std::pair<const Program*, RasterState>> rehearsed_;
};

}  // namespace oncoming
