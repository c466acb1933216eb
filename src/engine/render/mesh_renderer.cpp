/*
 * Picks the mesh that stands for the object in a given view and submits it with the object's
 * matrix. It starts from the full mesh, blended if there is a weight, and lets each level of
 * detail that applies replace the one before. The blended copy is made only when needed and kept
 * until the mesh or the weight changes.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/render/quality.h"

namespace oncoming {

void MeshRenderer::SetBlendShapeWeight(float weight) {
    if (std::exchange(blendWeight_, weight) != weight) blendSource_.reset();
}

Bounds MeshRenderer::GetBounds() const {
    return (mesh ? mesh->GetBounds() : Bounds()).Transformed(GetObject().WorldMatrix());
}

void MeshRenderer::Submit(const View& view, DrawList& list) {
    if (const Mesh* shown = MeshFor(view, simpler.empty() ? 0 : GetBounds().DistanceTo(view.eye))) {
        SubmitMesh(*shown, GetObject().WorldMatrix(), view, list);
    }
}

std::vector<const Mesh*> MeshRenderer::Meshes() const {
    std::vector<const Mesh*> meshes{mesh.get()};
    for (const DetailLevel& level : simpler) meshes.push_back(level.mesh.get());
    return meshes;
}

const Mesh* MeshRenderer::MeshFor(const View& view, float distance) {
    const Mesh* shown = BlendedMesh();
    for (const DetailLevel& level : simpler) {
        const bool reached = distance >= level.from * Quality::Current().detailReach * view.detailReach ||
                             Quality::Level() < level.everywhereBelowQuality;
        // The last match wins, hence the order from near to far. With levels from 20 and 50 and a
        // combined reach of 0.5, distance 30 passes both 10 and 25. Shadows also take levels not
        // yet reached, unless these have no mesh.
        if (reached || (level.mesh && view.purpose == View::Purpose::Shadows)) shown = level.mesh.get();
    }
    return shown;
}

const Mesh* MeshRenderer::BlendedMesh() {
    if (!mesh || blendWeight_ == 0) return mesh.get();
    // Holding the source also keeps its address from being reused by another mesh, which would
    // pass for the same one.
    if (blendSource_ != mesh) {
        blendSource_ = mesh;
        blended_.Set(mesh->Data().Blended(blendWeight_ / 100));
    }
    return &blended_;
}

MeshRenderer& AddMesh(Object& parent, std::string name, MeshPtr mesh, MaterialPtr material) {
    Object& child = parent.AddChild(std::move(name));
    child.SetLayer(parent.Layer());
    return child.Add<MeshRenderer>(std::move(mesh), std::move(material));
}

}  // namespace oncoming
