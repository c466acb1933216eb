/*
 * Draws where traffic cars start, keeps that list as text, and turns its entries into the records
 * that a race moves. BuildGrid puts the waypoints in order, and DrawSpawnList hands a chance from
 * each waypoint to those first reached from it, so a parent must come before its children. A list
 * that arrives as text goes through ParseSpawnList, whose checks RecordOf relies on for its cast
 * to VehicleType.
 */
#include "game/race/traffic/spawn_list.h"

#include "engine/base/files.h"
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
constexpr std::uint64_t kWalkSeed = 0;

std::filesystem::path ListFile() { return DataFolder() / "SidData.json"; }

void SetVehicleType(SpawnList& list, RandomSource& random) {
    using enum VehicleType;
    // A class weighs as much as its number of places here: an even pick gives a passenger car five
    // times in seven.
    static constexpr std::array kClasses{passenger, passenger, passenger, passenger, passenger, truck, bus};
    for (SidItem& item : list) {
        item.vehicleType = static_cast<int>(random.Pick(kClasses));
        item.trailerCondition = random.Range(0, kOneTrailerIn) == 0;
    }
}

struct GridStep {
    int waypoint;
    std::optional<int> parent;  ///< The waypoint from which it was first reached; a root has none.
};

/// Every waypoint that can be reached from `roots`, breadth first.
std::vector<GridStep> BuildGrid(const Waypoints& waypoints, const std::vector<int>& roots) {
    std::vector<GridStep> grid;
    std::vector<bool> visited(waypoints.size());
    const auto visit = [&](int index, std::optional<int> parent) {
        if (!visited.at(index)) grid.push_back({index, parent});
        visited[index] = true;
    };
    for (const int root : roots) visit(root, std::nullopt);
    // The grid is its own queue and grows inside this loop, so it is read by index; an iterator
    // would not survive a push_back that reallocates.
    for (std::size_t next = 0; next < grid.size(); ++next) {
        const int parent = grid[next].waypoint;
        for (const int index : waypoints[parent].neighbors) visit(index, parent);
    }
    return grid;
}

}  // namespace

SpawnList DrawSpawnList(const Waypoints& waypoints, const std::vector<int>& roots, TrafficDensity density, Vec3 start,
                        RandomSource& classes) {
    RandomSource random(kWalkSeed);
    std::vector<int> chanceHandedOn(waypoints.size());
    for (std::size_t i = 0; i < roots.size(); ++i) {
        chanceHandedOn.at(roots[i]) = i % 2 == 0 ? density.workload : Truncate(density.workload * kOddRootShare);
    }

    SpawnList list;
    for (const auto& [index, parent] : BuildGrid(waypoints, roots)) {
        // Roots get no car, and they must be skipped before their missing parent is read below.
        // Any other waypoint inside the radius hands on the 0 that it was made with, so the first
        // ones outside stay empty and then hand on the full workload.
        if (!parent || glm::distance(waypoints[index].position, start) <= kClearRadius) continue;
        const int chance = chanceHandedOn[*parent];
        if (random.Range(0, 100) < chance) {
            list.push_back({.index = index});
            // With a workload of 40 and a reduction of 50, a row of cars hands on 20, 10, 5 and 2;
            // the first empty waypoint brings back 40.
            chanceHandedOn[index] = Truncate(density.reduction / 100 * static_cast<float>(chance));
        } else {
            chanceHandedOn[index] = density.workload;
        }
    }
    SetVehicleType(list, classes);
    return list;
}

SpawnList SetSidData(const Waypoints& waypoints, const std::vector<int>& roots, int workload, RandomSource& random) {
    SpawnList list;
    for (const GridStep& step : BuildGrid(waypoints, roots)) {
        if (random.Range(0, 100) < workload) list.push_back({.index = step.waypoint});
    }
    return list;
}

SpawnList ParseSpawnList(std::string_view text, const Waypoints& waypoints) {
    auto list = FromJson<SpawnList>(ParseJson(text));
    if (list.size() > waypoints.size()) throw JsonError("there are more cars than waypoints");
    for (const SidItem& item : list) {
        // The default index of -404 in SidItem fails here too.
        if (item.index < 0 || item.index >= std::ssize(waypoints))
            throw JsonError("there is no such waypoint", "index");
        if (!EnumFromNumber<VehicleType>(item.vehicleType)) throw JsonError("there is no such class", "vehicleType");
        if (item.currentSpeed < 0 || item.currentSpeed > kFastestSpeed)
            throw JsonError("is out of range", "currentSpeed");
    }
    return list;
}

void TrafficSidItem::Save() {
    // The text is set before the write, so it can be sent even if the file cannot be written.
    jsonData = JsonText(ToJson(item), true);
    Guarded("keeping the traffic list", [&] { WriteFile(ListFile(), jsonData); });
}

void TrafficSidItem::Load(const Waypoints& waypoints) {
    if (std::filesystem::exists(ListFile())) Load(ReadFile(ListFile()), waypoints);
}

VehicleMoveItem RecordOf(const SidItem& item) {
    // An entry's maxSpeed and minSpeed are not read: a currentSpeed of 60 gives a MaxSpeed of 60
    // and the fixed MinSpeed of 10.
    return {.MaxSpeed = item.currentSpeed,
            .currentSpeed = item.currentSpeed,
            .MinSpeed = kSlowestCruise,
            .CurrentWayPoint = item.index,
            .vehicleType = static_cast<VehicleType>(item.vehicleType),
            .trailerActivate = item.trailerCondition};
}

}  // namespace oncoming
