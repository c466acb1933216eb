/*
 * Keeps each collider's `ColliderProxy` in line with its settings. Setters store the new value
 * first and then call `Rebuild`, which makes the proxy afresh from the collider. Layer pairs to
 * ignore belong to the current simulation, and `InteractsWith` joins them with both colliders' own
 * exclusions.
 */
#include "engine/physics/collider.h"

#include "engine/physics/simulation/collider_proxy.h"
#include "engine/physics/simulation/simulation.h"
#include "engine/render/mesh.h"
#include "engine/scene/object.h"

namespace oncoming {
void Physics::IgnoreLayerCollision(int first, int second, bool ignore) {
    if (std::min(first, second) < 0 || std::max(first, second) >= kLayerCount)
        throw std::out_of_range("there is no such layer");
    // Writes both rows, so that `InteractsWith` need read only one: ignoring 2 and 5 marks 5 in
    // row 2 and 2 in row 5.
    for (const auto& [layer, other] : {std::pair{first, second}, {second, first}}) {
        LayerMask& ignored = Simulation::Current().ignoredByLayer.at(layer);
        ignored = ignore ? ignored | MaskOf(other) : ignored & ~MaskOf(other);
    }
}

Collider::Collider() = default;

Collider::~Collider() = default;

Collider& Collider::SetTrigger(bool trigger) {
    trigger_ = trigger;
    Rebuild();
    return *this;
}

Collider& Collider::SetExcludedLayers(LayerMask layers) {
    excluded_ = layers;
    Rebuild();
    return *this;
}

bool Collider::InteractsWith(const Collider& other) const {
    const int layer = GetObject().Layer();
    const LayerMask ignored = excluded_ | Simulation::Current().ignoredByLayer[layer];
    return !(ignored & MaskOf(other.GetObject().Layer())) && !(other.excluded_ & MaskOf(layer));
}

void Collider::Rebuild() {
    // The old proxy goes first, or both would exist while the new one is made. A collider that is
    // not live is left without one.
    proxy_.reset();
    if (IsLive()) proxy_ = std::make_unique<ColliderProxy>(*this);
}

void BoxCollider::SetBox(Vec3 size, Vec3 center) {
    size_ = size;
    center_ = center;
    Rebuild();
}

std::unique_ptr<ColliderShape> BoxCollider::MakeShape(Vec3 scale) const {
    return MakeBoxShape(size_ * scale, center_ * scale);
}

std::unique_ptr<ColliderShape> MeshCollider::MakeShape(Vec3 scale) const {
    // Without a mesh a box of no size stands in, so the result is still a shape.
    return mesh_ ? MakeMeshShape(mesh_->Data(), scale) : MakeBoxShape({}, {});
}

}  // namespace oncoming
