// The meshes of one model of traffic, which all its cars share. The origin is on the ground and z points forwards.
#pragma once

#include "engine/render/mesh.h"

namespace oncoming {

struct TrafficBody {
    /// White, to be tinted.
    MeshPtr paint;
    /// Glass, lamps and the rest, with vertex colours and `MeshBuilder::Surface`. So are the meshes below.
    MeshPtr trim;
    /// Shown over the trim while they are lit.
    MeshPtr stopLights;
    MeshPtr leftBlinker;
    MeshPtr rightBlinker;
    /// The height of a hub is its wheel's radius.
    std::vector<Vec3> hubs;
    Bounds bounds;
};

/// Of radius 1, with a face on each side; it spins about x.
[[nodiscard]] MeshPtr MakeTrafficWheel();

}  // namespace oncoming
