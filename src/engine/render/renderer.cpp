/*
 * Lists renderers from construction to destruction and asks those that show in a view to add their
 * draw entries. Each one remembers its slot in the list, so it can leave without a search. Entries
 * point to meshes and materials without owning them, so both must outlive the entries. `Submit`
 * must not create or destroy renderers, since `Gather` is walking that same list.
 */
#include "engine/render/renderer.h"

#include "engine/render/camera.h"

namespace oncoming {
namespace {

/// Inactive ones too.
std::vector<Renderer*>& AllRenderers() {
    // Never destroyed, since the scene's objects may go later than this file's statics.
    static auto& renderers = *new std::vector<Renderer*>;
    return renderers;
}

}  // namespace

Renderer::Renderer() : slot_(AllRenderers().size()) { AllRenderers().push_back(this); }

Renderer::~Renderer() {
    std::vector<Renderer*>& all = AllRenderers();
    // The last renderer fills the gap and learns its new slot; when the last one itself goes, both
    // steps change nothing.
    all[slot_] = all.back();
    all[slot_]->slot_ = slot_;
    all.pop_back();
}

bool Renderer::IsVisible() {
    DrawList list;
    for (const Camera* camera : Camera::All()) {
        if (const View view = camera->GetView(); ShowsTo(view)) Submit(view, list);
    }
    return !list.empty();
}

DrawList Renderer::Gather(const View& view) {
    DrawList list;
    for (Renderer* renderer : AllRenderers()) {
        if (renderer->ShowsTo(view)) renderer->Submit(view, list);
    }
    return list;
}

DrawList Renderer::GatherNewcomers() {
    DrawList list;
    for (Renderer* renderer : AllRenderers()) {
        // The material is tested first, so a renderer without one stays a newcomer for a later
        // call.
        if (!renderer->material || !std::exchange(renderer->newcomer_, false)) continue;
        std::vector<const Mesh*> meshes = renderer->Meshes();
        // A null mesh still gets the material into the list.
        if (meshes.empty()) meshes.push_back(nullptr);
        // What waits unseen, as in a pool, is taken to fade in.
        const Color tint = renderer->IsLive() ? renderer->tint : kClear;
        for (const Mesh* mesh : meshes) {
            list.push_back({.mesh = mesh,
                            .material = renderer->material.get(),
                            .tint = tint,
                            .receivesShadows = renderer->receivesShadows});
        }
    }
    return list;
}

bool Renderer::SubmitMesh(const Mesh& mesh, const Mat4& matrix, const View& view, DrawList& list) const {
    if (mesh.IndexCount() == 0) return false;
    const Bounds bounds = mesh.GetBounds().Transformed(matrix);
    if (!view.Sees(bounds)) return false;
    list.push_back({&mesh, material.get(), matrix, tint, bounds, sortingOrder, receivesShadows,
                    lightAnchor ? std::optional(lightAnchor->Position()) : std::nullopt, instanced});
    return true;
}

bool Renderer::ShowsTo(const View& view) const {
    // The one setting that hides a renderer from this view: `Off` for a shadow view, `Only` for
    // the others.
    const ShadowCasting unseen = view.purpose == View::Purpose::Shadows ? ShadowCasting::Off : ShadowCasting::Only;
    return IsLive() && material && tint.a > 0 && shadows != unseen && (view.layers & MaskOf(GetObject().Layer()));
}

}  // namespace oncoming
