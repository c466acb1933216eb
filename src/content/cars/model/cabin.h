// The roof, the pillars and the windows between them.
#pragma once

#include "content/cars/model/body_shape.h"
#include "content/cars/model/sketch.h"

namespace oncoming {

/// Where the windows and the pillars lie, along z.
struct CabinPlan {
    static constexpr float kPillarWidth = 0.07f;

    explicit CabinPlan(const BodyShape& body);

    /// Of the cabin's mesh, from its back to the cowl, with the edges of the windows among them.
    std::vector<float> stations;
    Vec2 rearWindow;
    Vec2 windscreen;
    Vec2 sideWindows;
    /// The rear edges of those between the side windows.
    std::vector<float> pillars;
};

void DrawCabin(const BodyShape& body, Sketch& sketch);

}  // namespace oncoming
