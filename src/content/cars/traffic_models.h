// The meshes of traffic: everyday cars at low detail, a lorry with its trailer, and a bus.
#pragma once

#include <optional>

#include "content/cars/car_meshes.h"

namespace oncoming {

/// The origin is on the ground, in the middle.
struct TrafficBody {
    MeshPtr paint;  ///< White, for `CarMaterials::Paint()` and a tint.
    MeshPtr trim;   ///< For `CarMaterials::Trim()`.
    /// Coarser, for beyond `kTrafficCoarseFrom`; null where the body is simple enough to be seen from anywhere.
    MeshPtr distantPaint;
    MeshPtr distantTrim;
    /// The lenses, for the materials of `CarMaterials::Lamps()`. All but the head lamps are also in the trim, unlit,
    /// so they need be drawn only while they shine.
    MeshPtr headLamps;
    MeshPtr stopLights;
    MeshPtr leftBlinkers;
    MeshPtr rightBlinkers;
    Bounds bounds;
    /// The height of a hub is its wheel's radius.
    std::vector<Vec3> hubs;
};

/// Metres at the highest quality, from where a car is drawn with its distant meshes. There it is a few dozen pixels
/// long.
inline constexpr float kTrafficCoarseFrom = 90;

struct TrafficModels {
    std::vector<TrafficBody> cars;
    TrafficBody bus;
    TrafficBody lorry;
    TrafficBody trailer;
    /// Where the trailer's origin is, in the lorry's space.
    Vec3 trailerOffset;
    /// Of radius 1, facing right; for `CarMaterials::Trim()`.
    MeshPtr wheel;
};

/// Any thread may call this.
[[nodiscard]] TrafficModels MakeTrafficModels();

}  // namespace oncoming
