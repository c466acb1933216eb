// Flat triangles drawn over the finished frame, at the screen's full size, in the order added.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/run.h"
#include "engine/render/mesh_data.h"
#include "engine/render/texture.h"

namespace oncoming {

struct OverlayVertex {
    Vec2 position;  ///< Pixels from the bottom left.
    Vec2 uv;
    Color color = kWhite;
};

/// Shapes that follow one another with equal styles are drawn in one call.
struct OverlayStyle {
    enum class Mode {
        /// The texture times the vertex colour.
        Image,
        /// The texture's alpha is a distance, with the edge at one half and more inside.
        DistanceField,
        /// A blurred copy of the scene times the vertex colour, cut out by the texture's alpha.
        Blur,
    };

    /// Null is plain white.
    TexturePtr texture;
    Mode mode = Mode::Image;
    /// In pixels; nothing is drawn outside.
    std::optional<Rect> clip;
    /// Rounds the clip's corners; half its size makes a circle.
    float clipRadius = 0;

    bool operator==(const OverlayStyle&) const = default;
};

class Overlay {
public:
    struct Batch {
        OverlayStyle style;
        std::size_t firstIndex;
        std::size_t indexCount;
    };

    /// Raised with an empty overlay in every frame that is drawn on the screen.
    static inline PerRun<Event<Overlay&>, RunLevel::Engine> drawing;

    /// The corners go round the quad, either way.
    void AddQuad(const OverlayStyle& style, const std::array<OverlayVertex, 4>& corners);
    void AddTriangles(const OverlayStyle& style, std::span<const OverlayVertex> vertices,
                      std::span<const std::uint32_t> indices);

    /// For the renderer.
    [[nodiscard]] const std::vector<Batch>& Batches() const { return batches_; }
    [[nodiscard]] MeshData TakeTriangles() { return std::move(triangles_); }

private:
    MeshData triangles_;
    std::vector<Batch> batches_;
};

}  // namespace oncoming
