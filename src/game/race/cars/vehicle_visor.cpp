/*
 * Turns ray hits into four closeness readings, refreshed each frame while condition is set. Once
 * it is cleared, the last readings stay as they were.
 */
#include "game/race/cars/vehicle_visor.h"

#include "engine/physics/casts.h"

namespace oncoming {

void VehicleVisor::Update() {
    if (!condition) return;
    // The opposite signs of the step spread the two car fans away from each other.
    rightSideData = RayCheckSide(right, angleMultyplyer, tags);
    leftSideData = RayCheckSide(left, -angleMultyplyer, tags);
    wallRight = RayCheckSide(rightWall, 0, tags_wall);
    wallLeft = RayCheckSide(leftWall, 0, tags_wall);
}

float VehicleVisor::RayCheckSide(const RayFan& fan, float step, const std::vector<std::string>& counted) const {
    const Object& eye = GetObject();
    float sum = 0;
    float hits = 0;
    for (int i = 0; i < fan.count; ++i) {
        Quat turn = eye.LocalRotation();
        turn.y = fan.angle + static_cast<float>(i) * step;
        const Ray ray{eye.Position(), Normalized(turn * eye.Forward())};
        const auto hit = Physics::Raycast(ray, fan.distance, kAllLayers, eye.Parent());
        // A ray whose hit has an uncounted tag is left out, as a miss is, so neither dilutes the
        // average.
        if (!hit || std::ranges::count(counted, hit->collider->GetObject().tag) == 0) continue;
        sum += hit->distance;
        ++hits;
    }
    // With a reach of 20 m and hits at 5 m and 15 m, the mean is 10 m and the result 0.5. The zero
    // test also avoids dividing by no hits.
    return sum == 0 ? 0 : (fan.distance - sum / hits) / fan.distance;
}

}  // namespace oncoming
