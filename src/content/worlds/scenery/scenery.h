// Gathers meshes on a worker thread, to become objects on the main one.
#pragma once

#include <functional>
#include <vector>

#include "engine/base/task.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/scatter_renderer.h"

namespace oncoming {

struct ModelOptions {
    std::vector<DetailLevel> simpler;
    ShadowCasting shadows = ShadowCasting::Off;
};

class Scenery {
public:
    using Job = std::function<void(Scenery&)>;

    /// Runs the jobs side by side on worker threads, and gives what builds all that they have added.
    [[nodiscard]] static Task<Template> Prepare(std::vector<Job> jobs);

    /// A mesh that is already in its place in the world. An empty one is left out.
    void Add(std::string name, MeshData mesh, MaterialPtr material, ModelOptions options = {});
    void Scatter(std::string name, MeshData mesh, std::vector<Placement> placements, ModelOptions options);
    /// Something to drive on or into, which is not drawn.
    void AddGround(MeshData mesh) { AddSolid("Ground", std::move(mesh)); }
    void AddWall(MeshData mesh) { AddSolid("Wall", std::move(mesh)); }
    void Add(std::string name, Template build);

private:
    /// The object is named and tagged `kind`.
    void AddSolid(const std::string& kind, MeshData mesh);

    std::vector<std::pair<std::string, Template>> parts_;
};

/// Scenery is only ever drawn, so its meshes and textures keep no copy in main memory.
[[nodiscard]] inline MeshPtr SceneryMesh(MeshData data) {
    return std::make_shared<Mesh>(std::move(data), Mesh::Copy::Drop);
}
inline constexpr TextureOptions kSceneryTexture{.mipmaps = true, .readable = false};
inline constexpr TextureOptions kTiledSceneryTexture{.repeat = true, .mipmaps = true, .readable = false};

/// Casts a shadow, and is not drawn from beyond that many metres.
[[nodiscard]] inline ModelOptions ShadowedUpTo(float distance) { return {{{distance, nullptr}}, ShadowCasting::On}; }

/// For everything that has only vertex colours, and the glow of `MeshBuilder::Surface`.
[[nodiscard]] const MaterialPtr& PlainMaterial();

/// For the ground: its vertex colours, with a grain that repeats every `tiling` metres.
[[nodiscard]] MaterialPtr MakeGroundMaterial(TexturePtr grain, float tiling);

/// A grey with `contrast` of noise, to give a surface its grain. It repeats.
[[nodiscard]] TexturePtr MakeGrain(float contrast, float speckle);

/// Lighter above 1 and darker below.
[[nodiscard]] constexpr Color Shaded(Color color, float brightness) { return (color * brightness).WithAlpha(color.a); }

[[nodiscard]] constexpr Vec2 Plan(Vec3 point) { return {point.x, point.z}; }

}  // namespace oncoming
