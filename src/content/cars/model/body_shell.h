// The parts of a body that no kit replaces.
#pragma once

#include "content/cars/model/body_shape.h"
#include "content/cars/model/sketch.h"

namespace oncoming {

/// Panels, wheel wells, floor, cabin and glass.
void DrawShell(const BodyShape& body, Sketch& sketch);
/// Door seams, handles, mirrors and mouldings.
void DrawFittings(const BodyShape& body, Sketch& sketch);
void DrawLamps(const BodyShape& body, Sketch& sketch);
/// Seats and dashboard.
void DrawInterior(const BodyShape& body, Sketch& sketch);

/// Where the lamps of the nose and of the tail lie, for the pieces that sit between and below them.
[[nodiscard]] Area HeadLampArea(const BodyShape& body);
[[nodiscard]] Area TailLampArea(const BodyShape& body);

/// In the car's space.
[[nodiscard]] Vec3 SteeringWheelCentre(const BodyShape& body);
inline constexpr float kSteeringWheelRadius = 0.17f;
/// About its own z axis, which points away from the driver.
[[nodiscard]] Sketch SteeringWheel();
/// In the car's space, without the hands.
[[nodiscard]] Sketch Driver(const BodyShape& body);
/// A glove at the origin, with its forearm reaching back.
[[nodiscard]] Sketch Hand();

}  // namespace oncoming
