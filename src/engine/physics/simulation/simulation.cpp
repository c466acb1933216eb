#include "engine/physics/simulation/simulation.h"

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>

#include "engine/physics/casts.h"

namespace oncoming {
namespace {

Simulation* current = nullptr;

bool MayTouch(const btCollisionShape* first, const btCollisionShape* second) {
    const Collider* a = ColliderOf(*first);
    const Collider* b = ColliderOf(*second);
    return !a || !b || a->InteractsWith(*b);
}

/// Turns a contact with a mesh to face straight out of its triangle, so that a body that slides along a wall does not
/// catch on the edges between triangles.
bool SmoothMeshContact(btManifoldPoint& contact, const btCollisionObjectWrapper* a, int, int,
                       const btCollisionObjectWrapper* b, int, int) {
    const auto isTriangle = [](const auto* side) {
        return side->getCollisionShape()->getShapeType() == TRIANGLE_SHAPE_PROXYTYPE;
    };
    if (!isTriangle(a) && !isTriangle(b)) return false;
    const auto [mesh, body] = isTriangle(b) ? std::pair(b, a) : std::pair(a, b);

    btVector3 face;
    static_cast<const btTriangleShape*>(mesh->getCollisionShape())->calcNormal(face);
    face = mesh->getWorldTransform().getBasis() * face;
    const bool facesBody = face.dot(body->getWorldTransform().getOrigin() - contact.m_positionWorldOnB) > 0;
    if (facesBody != (mesh == b)) face = -face;
    if (!IsFinite(FromBullet(face))) return false;

    contact.m_distance1 *= std::max(face.dot(contact.m_normalWorldOnB), 0.0f);
    contact.m_normalWorldOnB = face;
    contact.m_positionWorldOnB = contact.m_positionWorldOnA - face * contact.m_distance1;
    contact.m_localPointB = b->getCollisionObject()->getWorldTransform().invXform(contact.m_positionWorldOnB);
    return true;
}

}  // namespace

btDefaultCollisionConstructionInfo Simulation::Pools() {
    // A race keeps about ten pairs in touch (traffic drives without the library); its own 4,096 of each hold 4 MiB.
    constexpr int kPairs = 256;
    btDefaultCollisionConstructionInfo pools;
    pools.m_defaultMaxPersistentManifoldPoolSize = kPairs;
    pools.m_defaultMaxCollisionAlgorithmPoolSize = kPairs;
    return pools;
}

Simulation::Simulation() {
    world.setGravity({0, -Physics::kGravity, 0});
    world.setForceUpdateAllAabbs(false);
    gCompoundChildShapePairCallback = MayTouch;
    gContactAddedCallback = SmoothMeshContact;
    current = this;
}

Simulation::~Simulation() { current = nullptr; }

Simulation& Simulation::Current() {
    if (!current) throw std::logic_error("physics was used without an engine");
    return *current;
}

}  // namespace oncoming
