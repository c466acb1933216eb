// Relays the contacts of its object with objects that have one of some tags.
#pragma once

#include "engine/physics/collider.h"
#include "engine/physics/contact.h"
#include "engine/scene/behaviour.h"

namespace oncoming {

// The engine's six contact callbacks go through two Relay overloads, chosen by payload: trigger
// contacts pass on the other object, collisions the whole Collision with its details. Both ask
// Counts first, so listeners hear only of objects with a listed tag.
class Triggers : public Component, public TriggerListener, public CollisionListener {
public:
    /// False relays nothing.
    bool visible = true;
    // One matching tag is enough; while the list is empty, nothing is relayed.
    std::vector<std::string> tags;
    /// Its object's box, taken when it wakes.
    Ref<BoxCollider> colider;

    Event<Object&> onTriggerEnter;
    Event<Object&> onTriggerStay;
    Event<Object&> onTriggerExit;
    Event<const Collision&> onCollisionEnter;
    Event<const Collision&> onCollisionStay;
    Event<const Collision&> onCollisionExit;

    void OnTriggerEnter(Collider& other) override { Relay(onTriggerEnter, other.GetObject()); }
    void OnTriggerStay(Collider& other) override { Relay(onTriggerStay, other.GetObject()); }
    void OnTriggerExit(Collider& other) override { Relay(onTriggerExit, other.GetObject()); }
    void OnCollisionEnter(const Collision& collision) override { Relay(onCollisionEnter, collision); }
    void OnCollisionStay(const Collision& collision) override { Relay(onCollisionStay, collision); }
    void OnCollisionExit(const Collision& collision) override { Relay(onCollisionExit, collision); }

private:
    void Awake() override { colider = GetObject().Get<BoxCollider>(); }

    // Judged afresh at each contact. If visible turns false between an enter and its exit, the
    // exit is not relayed, so a listener that pairs the two must allow for that.
    [[nodiscard]] bool Counts(const Object& other) const { return visible && std::ranges::count(tags, other.tag) > 0; }

    void Relay(const Event<Object&>& event, Object& other) const {
        if (Counts(other)) event.Invoke(other);
    }

    void Relay(const Event<const Collision&>& event, const Collision& collision) const {
        if (Counts(collision.other)) event.Invoke(collision);
    }
};

}  // namespace oncoming
