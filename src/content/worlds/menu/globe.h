// The campaign's planet, with the coast and the desert on it.
#pragma once

#include <array>

#include "engine/scene/object.h"

namespace oncoming {

struct GlobeSite {
    /// The globe's yaw that turns the site toward a camera looking along z.
    float yaw;
    float latitude;

    /// On the surface, in the globe's own space.
    [[nodiscard]] Vec3 Position() const { return Euler(latitude, -yaw, 0) * -kForward; }
};

/// In the order of the campaign's locations.
inline constexpr std::array<GlobeSite, 2> kGlobeSites{{{158, 27}, {204, -6}}};

/// A ball of radius 1 that brings its own light, on the object's layer. Its map arrives from a worker thread.
void BuildGlobe(Object& object);

}  // namespace oncoming
