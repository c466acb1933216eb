// Where the traffic of a race starts. One peer draws the list and sends it, so that both have the same traffic.
#pragma once

#include <string_view>

#include "engine/base/random.h"
#include "game/race/roads/waypoints.h"
#include "game/race/traffic/vehicle_move_item.h"

namespace oncoming {

struct SidItem {
    int vehicleType = 0;  ///< A `VehicleType`, by number.
    int index = -404;     ///< Of its waypoint.
    int minSpeed = 5;
    int currentSpeed = 80;
    int maxSpeed = 80;
    bool trailerCondition = false;

    bool operator==(const SidItem&) const = default;
};
BOOST_DESCRIBE_STRUCT(SidItem, (), (vehicleType, index, minSpeed, currentSpeed, maxSpeed, trailerCondition))

using SpawnList = std::vector<SidItem>;

struct TrafficDensity {
    int workload = 0;     ///< The chance of a car at a waypoint, in percent.
    float reduction = 0;  ///< The percentage of that chance which is left after each car.
};

/// Walks the lanes breadth first from `roots` and draws a car, or none, for each waypoint that is not near `start`,
/// from a source of its own with a fixed seed, so that the same road and density put cars in the same places in every
/// race; then draws each car's class and trailer from `classes`, the game's shared source.
[[nodiscard]] SpawnList DrawSpawnList(const Waypoints& waypoints, const std::vector<int>& roots, TrafficDensity density,
                                      Vec3 start, RandomSource& classes);

/// The older way to draw: the same chance, in percent, at every waypoint that can be reached from `roots`.
[[nodiscard]] SpawnList SetSidData(const Waypoints& waypoints, const std::vector<int>& roots, int workload,
                                   RandomSource& random);

/// Throws `JsonError` unless the whole text is a list of records that fit these waypoints.
[[nodiscard]] SpawnList ParseSpawnList(std::string_view text, const Waypoints& waypoints);

/// A race's spawn list, with its text and its file in the data folder.
struct TrafficSidItem {
    SpawnList item;
    std::string jsonData;  ///< The text that was last saved.

    /// A file that cannot be written is only logged: the race does not need it.
    void Save();
    /// Throws as `ParseSpawnList` does, and then changes nothing.
    void Load(std::string_view data, const Waypoints& waypoints) { item = ParseSpawnList(data, waypoints); }
    /// From the file, if there is one.
    void Load(const Waypoints& waypoints);
};

[[nodiscard]] VehicleMoveItem RecordOf(const SidItem& item);

}  // namespace oncoming
