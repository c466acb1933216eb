/*
 * Turns Bullet's contacts and trigger overlaps into enter, stay and exit calls on listeners.
 * GatherCollisions merges contacts into one touch for each pair of objects; Report compares these
 * with the touches of the report before, and does the same with overlaps that it searches for
 * itself. The search comes before any listener is told, so that what listeners change cannot alter
 * its result. Pairs are held as Refs and tested before they are told, and a pair with an empty one
 * is passed over.
 */
#include "engine/physics/simulation/contact_reporter.h"

#include "engine/base/failure.h"
#include "engine/physics/contact.h"
#include "engine/physics/simulation/collider_proxy.h"

namespace oncoming {
namespace {

// Relies on both kinds of proxy storing an Object as the user pointer of their collision objects;
// the shapes hold a Collider instead.
Object* ObjectOf(const btCollisionObject* proxy) { return static_cast<Object*>(proxy->getUserPointer()); }

template <class Listener, class Call>
void Tell(const Object& object, Call call) {
    for (Listener* listener : object.GetAll<Listener>()) {
        // Asked just before each call, since an earlier listener may have changed the answer. A
        // listener must also be a Component, or the cast to a reference throws.
        if (dynamic_cast<Component&>(*listener).IsLive()) Guarded("a contact listener", [&] { call(*listener); });
    }
}

struct OverlapSearch : btCollisionWorld::ContactResultCallback {
    explicit OverlapSearch(const Collider& trigger) : trigger(trigger) {}

    // Replaces Bullet's test of groups and masks, which would turn away carried colliders and
    // other triggers, whose mask is 0. The joint shape of a body has no collider and is refused,
    // but its pieces are still found through their own obstacles.
    bool needsCollision(btBroadphaseProxy* candidate) const override {
        const Collider* other = ColliderOf(*candidate);
        return other && dynamic_cast<const BoxCollider*>(other) && &other->GetObject() != &trigger.GetObject() &&
               trigger.InteractsWith(*other);
    }

    btScalar addSingleResult(btManifoldPoint& contact, const btCollisionObjectWrapper* a, int, int,
                             const btCollisionObjectWrapper* b, int, int) override {
        // Taken from the collision objects, because a wrapper's own shape may be a single triangle
        // of a mesh.
        Collider* first = ColliderOf(*a->getCollisionObject()->getCollisionShape());
        Collider* second = ColliderOf(*b->getCollisionObject()->getCollisionShape());
        // A positive distance is a gap. The trigger can be on either side, so the other one is
        // kept.
        if (contact.getDistance() <= 0) found.push_back(first == &trigger ? second : first);
        return 0;
    }

    const Collider& trigger;
    std::vector<Collider*> found;  ///< Once for each point of contact.
};

}  // namespace

void ContactReporter::GatherCollisions(Simulation& simulation) {
    for (int m = 0; m < simulation.dispatcher.getNumManifolds(); ++m) {
        const btPersistentManifold& manifold = *simulation.dispatcher.getManifoldByIndexInternal(m);
        Object* first = ObjectOf(manifold.getBody0());
        Object* second = ObjectOf(manifold.getBody1());
        for (int c = 0; c < manifold.getNumContacts(); ++c) {
            const btManifoldPoint& contact = manifold.getContactPoint(c);
            // Bullet also keeps contacts that are only near. A gap of 0.01 with no impulse is
            // skipped, but with an impulse of 5 it counts.
            if (contact.getDistance() > 0 && contact.getAppliedImpulse() == 0) continue;
            const Vec3 normal = FromBullet(contact.m_normalWorldOnB);
            auto touch = std::ranges::find_if(touches_, [&](const Touch& known) { return known.Joins(first, second); });
            if (touch == touches_.end()) {
                // Point and normal stay those of the first contact found; only the impulse adds
                // up, over contacts and slices.
                touch = touches_.insert(touch, {first, second, {}, FromBullet(contact.m_positionWorldOnB), normal});
            }
            // The normal points towards the manifold's first body. With normal (0, 1, 0) and
            // impulse 5 this adds (0, 5, 0), or (0, -5, 0) if the manifold lists the pair the
            // other way round from the touch.
            touch->impulse += (touch->first == first ? normal : -normal) * contact.getAppliedImpulse();
        }
    }
}

void ContactReporter::Report(Simulation& simulation) {
    std::vector<Overlap> overlaps = FindOverlaps(simulation);
    ReportCollisions();
    ReportOverlaps(std::move(overlaps));
}

void ContactReporter::ReportCollisions() {
    const auto isAmong = [](const std::vector<Touch>& touches, const Touch& touch) {
        return std::ranges::any_of(
            touches, [&](const Touch& other) { return other.Joins(touch.first.Get(), touch.second.Get()); });
    };
    const auto tell = [](const Touch& touch, void (CollisionListener::*callback)(const Collision&)) {
        if (!touch.first || !touch.second) return;
        // Each side is told of the other, with impulse and normal turned to its own view.
        const Collision felt{*touch.second, touch.impulse, touch.point, touch.normal};
        const Collision dealt{*touch.first, -touch.impulse, touch.point, -touch.normal};
        Tell<CollisionListener>(*touch.first, [&](auto& side) { (side.*callback)(felt); });
        Tell<CollisionListener>(*touch.second, [&](auto& side) { (side.*callback)(dealt); });
    };
    // An exit carries the impulse, point and normal of the last step in which the two touched.
    for (const Touch& touch : earlierTouches_) {
        if (!isAmong(touches_, touch)) tell(touch, &CollisionListener::OnCollisionExit);
    }
    for (const Touch& touch : touches_) {
        tell(touch, isAmong(earlierTouches_, touch) ? &CollisionListener::OnCollisionStay
                                                    : &CollisionListener::OnCollisionEnter);
    }
    // Leaves touches_ empty for the next step to gather into.
    earlierTouches_ = std::exchange(touches_, {});
}

std::vector<ContactReporter::Overlap> ContactReporter::FindOverlaps(Simulation& simulation) {
    std::vector<Overlap> overlaps;
    for (ColliderProxy* proxy : simulation.colliders) {
        if (!proxy->Owner().IsTrigger()) continue;
        OverlapSearch search(proxy->Owner());
        simulation.world.contactTest(&proxy->Obstacle(), search);
        for (Collider* other : search.found) {
            const Overlap overlap{proxy->Owner(), other};
            // Equality ignores order, so two triggers that find each other make one entry, as do
            // four contact points of one pair.
            if (std::ranges::count(overlaps, overlap) == 0) overlaps.push_back(overlap);
        }
    }
    return overlaps;
}

void ContactReporter::ReportOverlaps(std::vector<Overlap> now) {
    const auto tell = [](const Overlap& overlap, void (TriggerListener::*callback)(Collider&)) {
        if (!overlap.trigger || !overlap.other) return;
        Tell<TriggerListener>(overlap.trigger->GetObject(), [&](auto& side) { (side.*callback)(*overlap.other); });
        Tell<TriggerListener>(overlap.other->GetObject(), [&](auto& side) { (side.*callback)(*overlap.trigger); });
    };
    const std::vector<Overlap> before = std::exchange(overlaps_, std::move(now));
    // With pairs 1 and 2 before and 2 and 3 now, pair 1 gets its exit first, then 2 a stay and 3
    // an enter.
    for (const Overlap& overlap : before) {
        if (std::ranges::count(overlaps_, overlap) == 0) tell(overlap, &TriggerListener::OnTriggerExit);
    }
    for (const Overlap& overlap : overlaps_) {
        const bool goesOn = std::ranges::count(before, overlap) > 0;
        tell(overlap, goesOn ? &TriggerListener::OnTriggerStay : &TriggerListener::OnTriggerEnter);
    }
}

}  // namespace oncoming
