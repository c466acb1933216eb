/*
 * Collects the parts of a world as named build functions, so that meshes can be computed on worker
 * threads and turned into objects later. Prepare gives each job a Scenery of its own and returns
 * one Template that replays what the jobs added. Drawn meshes, scattered copies and colliders all
 * end up in parts_, which keeps the order of the calls.
 */
#include "content/worlds/scenery/scenery.h"

#include "content/worlds/scenery/noise.h"
#include "engine/base/random.h"
#include "engine/base/workers.h"
#include "engine/physics/collider.h"
#include "game/tools/enable_gpu_instance.h"

namespace oncoming {

Task<Template> Scenery::Prepare(std::vector<Job> jobs) {
    std::vector<Task<Scenery>> running;
    for (Job& job : jobs) {
        // Each job fills its own Scenery, so the jobs need no lock around parts_.
        running.push_back(RunOnWorker([job = std::move(job)] {
            Scenery scenery;
            job(scenery);
            return scenery;
        }));
    }
    std::vector<Scenery> finished;
    // The tasks are awaited in the order of the jobs, so the objects come out in that order
    // whichever job ends first.
    for (Task<Scenery>& task : running) finished.push_back(co_await task);
    co_return [finished = std::move(finished)](Object& root) {
        for (const Scenery& scenery : finished) {
            for (const auto& [name, build] : scenery.parts_) build(root.AddChild(name));
        }
    };
}

void Scenery::Add(std::string name, MeshData mesh, MaterialPtr material, ModelOptions options) {
    if (mesh.indices.empty()) return;
    // The mesh is made here, once, and whatever the function builds shares it.
    Add(std::move(name), [mesh = SceneryMesh(std::move(mesh)), material, options](Object& object) {
        auto& renderer = object.Add<MeshRenderer>(mesh, material);
        renderer.simpler = options.simpler;
        renderer.shadows = options.shadows;
    });
}

void Scenery::Scatter(std::string name, MeshData mesh, std::vector<Placement> placements, ModelOptions options) {
    Add(std::move(name), [mesh = SceneryMesh(std::move(mesh)), placements, options](Object& object) {
        auto& renderer = object.Add<ScatterRenderer>(mesh, PlainMaterial());
        renderer.placements = placements;
        renderer.simpler = options.simpler;
        renderer.shadows = options.shadows;
        object.Add<EnableGPUInstance>();
    });
}

void Scenery::AddSolid(const std::string& kind, MeshData mesh) {
    // Only positions and indices are kept, as this mesh is not drawn. SceneryMesh would drop the
    // copy in main memory.
    const MeshPtr shape = MakeMesh({.positions = std::move(mesh.positions), .indices = std::move(mesh.indices)});
    Add(kind, [shape, kind](Object& object) {
        object.tag = kind;
        object.Add<MeshCollider>(shape);
    });
}

void Scenery::Add(std::string name, Template build) { parts_.emplace_back(std::move(name), std::move(build)); }

const MaterialPtr& PlainMaterial() {
    // One material is shared by all callers, so a change made through the pointer would show on
    // everything that uses it.
    static const MaterialPtr material = [] {
        MaterialPtr plain = Material::Matte();
        plain->EnableKeyword("_VERTEX_SURFACE");
        return plain;
    }();
    return material;
}

MaterialPtr MakeGroundMaterial(TexturePtr grain, float tiling) {
    MaterialPtr ground = Material::Matte(kWhite, std::move(grain));
    ground->EnableKeyword("_WORLD_UV");
    ground->SetFloat("_Tiling", tiling);
    return ground;
}

TexturePtr MakeGrain(float contrast, float speckle) {
    RandomSource random(7);
    Picture grain = Picture::Generate(Size2(512), [&](Vec2 uv) {
        const float blotches = TilingNoise(uv, Size2(4), 2) * 0.6f + TilingNoise(uv, Size2(32), 3, 1) * 0.7f;
        // With a contrast of 0.1, blotches of 0.5 give 0.84 + 0.05 = 0.89, give or take the
        // speckle. The speckle is drawn afresh for each pixel, so it leaves no seam where the
        // texture repeats.
        return Shaded(kWhite, 0.84f + blotches * contrast + random.Range(-speckle, speckle));
    });
    return MakeTexture(std::move(grain), kTiledSceneryTexture);
}

}  // namespace oncoming
