/*
 * Draws a canvas as meshes in the scene. Awake adds a renderer to the canvas's object; on
 * submission it solves the layout, draws the widgets into an overlay and turns the overlay's
 * batches into layers, each with a mesh and a material.
 */
#include "engine/widgets/world_canvas.h"

#include <deque>

#include "engine/render/renderer.h"
#include "engine/widgets/drawing/canvas_drawing.h"
#include "engine/widgets/layout_solver.h"

namespace oncoming {
namespace {

/// The triangles of one batch, with only the vertices that they use.
MeshData Extract(const MeshData& all, const Overlay::Batch& batch) {
    MeshData part;
    for (const std::uint32_t index : std::span(all.indices).subspan(batch.firstIndex, batch.indexCount)) {
        // Vertices are not shared: a quad of 4 vertices and 6 indices becomes 6 vertices, numbered
        // 0 to 5.
        part.indices.push_back(static_cast<std::uint32_t>(part.positions.size()));
        part.positions.push_back(all.positions[index]);
        part.uv.push_back(all.uv[index]);
        part.colors.push_back(all.colors[index]);
    }
    return part;
}

class CanvasRenderer final : public Renderer {
public:
    CanvasRenderer() { material = Material::Unlit(); }

private:
    struct Layer {
        Mesh mesh;
        MaterialPtr material;
    };

    void Submit(const View& view, DrawList& list) override {
        const auto& canvas = GetObject().Require<WorldCanvas>();
        if (!canvas.Enabled()) return;
        Rebuild();
        // Starts afresh from the canvas's order, and the loop raises it by one per layer: order 5
        // with three batches gives 5, 6 and 7, so later batches lie in front.
        sortingOrder = canvas.order;
        for (const Layer& layer : layers_) {
            material = layer.material;
            SubmitMesh(layer.mesh, GetObject().WorldMatrix(), view, list);
            ++sortingOrder;
        }
    }

    void Rebuild() {
        SolveLayout(GetObject());
        Overlay overlay;
        // The identity keeps the triangles in the canvas's own space; Submit passes the world
        // matrix with the mesh.
        DrawWidgets(GetObject(), {overlay, CanvasPen::Surface::World, Mat4(1)});
        const MeshData triangles = overlay.TakeTriangles();
        layers_.resize(overlay.Batches().size());
        for (auto layer = layers_.begin(); const Overlay::Batch& batch : overlay.Batches()) {
            layer->mesh.Set(Extract(triangles, batch));
            // A new material for each batch, so the keyword set below cannot linger from an
            // earlier rebuild.
            layer->material = Material::Unlit(kWhite, batch.style.texture);
            if (batch.style.mode == OverlayStyle::Mode::DistanceField)
                layer->material->EnableKeyword("_DISTANCE_FIELD");
            ++layer;
        }
    }

    std::deque<Layer> layers_;
};

}  // namespace

void WorldCanvas::Awake() {
    Canvas::Awake();
    GetObject().Add<CanvasRenderer>();
}

}  // namespace oncoming
