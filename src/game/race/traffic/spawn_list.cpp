#include "game/race/traffic/spawn_list.h"

#include <queue>

#include "engine/base/json.h"

namespace oncoming {
namespace {

constexpr float kClearRadius = 70;  ///< Metres round the start.
/// The share of the workload with which every second lane begins.
constexpr double kOddRootShare = 0.1;
constexpr int kSlowestCruise = 10;
/// What a change of speed can carry to the other peer.
constexpr int kFastestSpeed = 255;
constexpr int kOneTrailerIn = 3;

SidItem DrawCar(int waypoint, RandomSource& random) {
    using enum VehicleType;
    static constexpr std::array kClasses{passenger, passenger, passenger, passenger, passenger, truck, bus};
    return {.vehicleType = static_cast<int>(random.Pick(kClasses)),
            .index = waypoint,
            .trailerCondition = random.Range(0, kOneTrailerIn) == 0};
}

}  // namespace

SpawnList DrawSpawnList(const Waypoints& waypoints, const std::vector<int>& roots, TrafficDensity density, Vec3 start,
                        RandomSource& random) {
    struct Visit {
        int waypoint;
        int chanceHandedOn;
    };
    std::queue<Visit> queue;
    std::vector<bool> visited(waypoints.size());
    const auto firstVisit = [&](int index) { return !visited.at(index) && (visited[index] = true); };
    for (std::size_t i = 0; i < roots.size(); ++i) {
        const int chance = i % 2 == 0 ? density.workload : Truncate(density.workload * kOddRootShare);
        if (firstVisit(roots[i])) queue.push({roots[i], chance});
    }

    SpawnList list;
    for (; !queue.empty(); queue.pop()) {
        const auto [parent, chance] = queue.front();
        for (const int index : waypoints[parent].neighbors) {
            if (!firstVisit(index)) continue;
            if (glm::distance(waypoints[index].position, start) <= kClearRadius) {
                queue.push({index, 0});
            } else if (random.Range(0, 100) < chance) {
                list.push_back(DrawCar(index, random));
                queue.push({index, Truncate(density.reduction / 100 * static_cast<float>(chance))});
            } else {
                queue.push({index, density.workload});
            }
        }
    }
    return list;
}

SpawnList ParseSpawnList(std::string_view text, const Waypoints& waypoints) {
    auto list = FromJson<SpawnList>(ParseJson(text));
    if (list.size() > waypoints.size()) throw JsonError("there are more cars than waypoints");
    for (const SidItem& item : list) {
        if (item.index < 0 || item.index >= std::ssize(waypoints))
            throw JsonError("there is no such waypoint", "index");
        if (!EnumFromNumber<VehicleType>(item.vehicleType)) throw JsonError("there is no such class", "vehicleType");
        if (item.currentSpeed < 0 || item.currentSpeed > kFastestSpeed)
            throw JsonError("is out of range", "currentSpeed");
    }
    return list;
}

VehicleMoveItem RecordOf(const SidItem& item) {
    return {.MaxSpeed = item.currentSpeed,
            .currentSpeed = item.currentSpeed,
            .MinSpeed = kSlowestCruise,
            .CurrentWayPoint = item.index,
            .vehicleType = static_cast<VehicleType>(item.vehicleType),
            .trailerActivate = item.trailerCondition};
}

}  // namespace oncoming
