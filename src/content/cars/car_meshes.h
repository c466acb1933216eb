// A car's drawable meshes, near and far, and the materials that draw them.
#pragma once

#include "content/cars/model/body_shape.h"
#include "content/cars/model/sketch.h"
#include "engine/render/mesh_renderer.h"
#include "vehicle/effects/car_lights.h"

namespace oncoming {

inline constexpr float kCoarseFineness = 0.42f;
/// Of a car near by at the lowest quality, and a few metres off at the others. Beside the finest, the difference shows
/// only on a close look.
inline constexpr float kPlainFineness = 0.75f;

/// The same thing for a close look and from afar. Either may be null.
struct MeshPair {
    MeshPtr close;
    MeshPtr distant;
    /// Takes the place of `close` at the lowest quality, and a few metres off at the others; may be null.
    MeshPtr plain;

    /// Adds a child that draws it. What is not painted is tagged so.
    MeshRenderer& AddTo(Object& parent, std::string name, MaterialPtr material) const;
};

/// The meshes of one sketch. It may be made on any thread.
class CoatMeshes {
public:
    CoatMeshes(const CarDesign& design, const std::function<void(const BodyShape&, Sketch&)>& draw);

    [[nodiscard]] const MeshPair& operator[](Coat coat) const { return coats_[static_cast<std::size_t>(coat)]; }

private:
    std::array<MeshPair, kCoatCount> coats_;
};

namespace CarMaterials {

/// Shared by all cars.
[[nodiscard]] const MaterialPtr& Paint();
[[nodiscard]] const MaterialPtr& Trim();
[[nodiscard]] const MaterialPtr& Glass();
[[nodiscard]] const MaterialPtr& Rim();
/// A new set, unlit.
[[nodiscard]] LampMaterials Lamps();

}  // namespace CarMaterials
}  // namespace oncoming
