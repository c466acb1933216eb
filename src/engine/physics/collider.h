// The shapes that can be touched and hit by casts. They follow their object's pose and scale.
#pragma once

#include <memory>

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace oncoming {

class Mesh;
class ColliderProxy;
class ColliderShape;

/// Part of the nearest `RigidBody` on or above its object. Without one it is immovable, though code may move it.
class Collider : public Component {
public:
    ~Collider() override;

    [[nodiscard]] bool IsTrigger() const { return trigger_; }
    /// A trigger stops nothing and reports what enters it.
    Collider& SetTrigger(bool trigger);

    [[nodiscard]] LayerMask ExcludedLayers() const { return excluded_; }
    /// Objects on these layers pass through this collider unnoticed.
    Collider& SetExcludedLayers(LayerMask layers);
    /// Neither excludes the other's layer.
    [[nodiscard]] bool InteractsWith(const Collider& other) const;

protected:
    Collider();

    void OnEnable() override { Rebuild(); }
    void OnDisable() override { Rebuild(); }
    /// Tells the simulation that the shape or its rules have changed.
    void Rebuild();

private:
    friend class ColliderProxy;

    [[nodiscard]] virtual std::unique_ptr<ColliderShape> MakeShape(Vec3 scale) const = 0;

    std::unique_ptr<ColliderProxy> proxy_;
    LayerMask excluded_ = 0;
    bool trigger_ = false;
};

class BoxCollider : public Collider {
public:
    explicit BoxCollider(Vec3 size = Vec3(1), Vec3 center = {}) : size_(size), center_(center) {}

    [[nodiscard]] Vec3 Size() const { return size_; }
    [[nodiscard]] Vec3 Center() const { return center_; }
    void SetBox(Vec3 size, Vec3 center);

private:
    [[nodiscard]] std::unique_ptr<ColliderShape> MakeShape(Vec3 scale) const override;

    Vec3 size_;
    Vec3 center_;
};

/// Both sides of each triangle are solid. On a body that is not kinematic it is hit by casts only.
class MeshCollider : public Collider {
public:
    explicit MeshCollider(std::shared_ptr<const Mesh> mesh) : mesh_(std::move(mesh)) {}

    [[nodiscard]] const Mesh& SharedMesh() const { return *mesh_; }

private:
    [[nodiscard]] std::unique_ptr<ColliderShape> MakeShape(Vec3 scale) const override;

    std::shared_ptr<const Mesh> mesh_;
};

namespace Physics {

/// For all colliders on the two layers, from their next meeting on until the engine ends.
void IgnoreLayerCollision(int first, int second, bool ignore);

}  // namespace Physics
}  // namespace oncoming
