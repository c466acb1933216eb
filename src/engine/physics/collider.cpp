#include "engine/physics/collider.h"

#include "engine/physics/simulation/collider_proxy.h"
#include "engine/render/mesh.h"
#include "engine/scene/object.h"

namespace oncoming {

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
    return !(excluded_ & MaskOf(other.GetObject().Layer())) && !(other.excluded_ & MaskOf(GetObject().Layer()));
}

void Collider::Rebuild() {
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
    return mesh_ ? MakeMeshShape(mesh_->Data(), scale) : MakeBoxShape({}, {});
}

}  // namespace oncoming
