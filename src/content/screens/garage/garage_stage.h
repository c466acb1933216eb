// What the garage has in the scene itself: the showroom, the place of the car, and the cameras.
#pragma once

#include "content/screens/garage/garage.h"

namespace oncoming {

/// The cars in the garage are seen close, and stay detailed at the lowest quality.
inline constexpr float kShowroomDetailReach = 3;

/// Fills in the garage's stage and director, and the cameras of its appearance manager.
void BuildGarageStage(Object& scene, Garage& garage);
/// An inactive viewpoint that comes before the others.
Object& AddLiveryViewpoint(const Garage& garage);

}  // namespace oncoming
