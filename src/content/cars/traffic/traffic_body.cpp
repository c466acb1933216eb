/*
 * Builds a twelve-sided tyre with a shallow cone as the hub cap on each face; at radius 1, it can
 * be scaled to any wheel size.
 */
#include "content/cars/traffic/traffic_body.h"

#include "engine/render/mesh_builder.h"

namespace oncoming {

MeshPtr MakeTrafficWheel() {
    constexpr int kSides = 12;
    constexpr float kHalfWidth = 0.33f;
    MeshBuilder wheel;
    wheel.Paint(Color::Hex(0x17181B)).Surface(0.15f).Cylinder(-kRight * kHalfWidth, kRight * kHalfWidth, 1, 1, kSides);
    wheel.Paint(Color::Hex(0xAEB3BA)).Surface(0.6f);
    // The sign also turns the cone's direction, so both caps point outwards.
    for (const float side : {-1.0f, 1.0f}) {
        wheel.Cylinder(kRight * side * kHalfWidth, kRight * side * (kHalfWidth + 0.06f), 0.6f, 0, kSides);
    }
    return MakeMesh(wheel.Take());
}

}  // namespace oncoming
