// How a component learns that its object has touched something: derive from a listener beside `Component`.
#pragma once

#include "engine/base/math.h"

namespace oncoming {

class Collider;
class Object;

struct Collision {
    /// The object of the other collider, or of its body if that is not kinematic.
    Object& other;
    Vec3 impulse;  ///< N s that this object received, summed over the step's contacts.
    Vec3 point;    ///< Of the first contact.
    Vec3 normal;   ///< Of the first contact, pointing towards this object.
};

class CollisionListener {
public:
    virtual void OnCollisionEnter(const Collision& collision) = 0;
    /// In each later step for as long as they touch.
    virtual void OnCollisionStay(const Collision& /*collision*/) {}
    /// With the last contact that there was.
    virtual void OnCollisionExit(const Collision& /*collision*/) {}

protected:
    ~CollisionListener() = default;
};

/// Both the trigger's object and the other collider's are told. A trigger notices boxes, not meshes.
class TriggerListener {
public:
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    /// In each later step for as long as they overlap.
    virtual void OnTriggerStay(Collider& /*other*/) {}
    /// Also when the other has been switched off, but not when it has been destroyed.
    virtual void OnTriggerExit(Collider& /*other*/) {}

protected:
    ~TriggerListener() = default;
};

}  // namespace oncoming
