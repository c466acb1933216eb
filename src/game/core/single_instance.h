// The rule for components of which the game has one.
#pragma once

#include "engine/scene/object.h"

namespace oncoming {

/// Makes `self` its class's `instance`. If another copy already is, destroys this one's object and returns false.
template <class T>
[[nodiscard]] bool ClaimInstance(T& self) {
    if (T::instance) {
        self.GetObject().Destroy();
        return false;
    }
    T::instance = self;
    return true;
}

}  // namespace oncoming
