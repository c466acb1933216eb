/*
 * Steps records along the graph of waypoints. A record's place is the segment from CurrentWayPoint
 * to TargetWaypoint and a progress in percent of that segment. VehicleMoveCalc adds to the
 * progress and, when a segment is done, calls Reshaflelinkwaypoint, which also moves the
 * VehicleFromMe mark. CheckChangeLane and FindForwardVehicle read those marks to tell whether a
 * waypoint is taken.
 */
#include "game/race/traffic/traffic_movement.h"

#include "engine/base/time.h"

namespace oncoming {
namespace {

/// Waypoints that must be free for a change of lane.
constexpr int kChechWaypointCount = 3;
/// Waypoints over which a record looks for another to follow.
constexpr int kForwardCheckCount = 3;
constexpr float kWholeSegment = 100;

bool HasSegment(const Waypoints& waypoints, const VehicleMoveItem& record) {
    const auto exists = [&](int index) { return index >= 0 && index < std::ssize(waypoints); };
    return exists(record.CurrentWayPoint) && exists(record.TargetWaypoint);
}

Vec3 SegmentOf(const Waypoints& waypoints, const VehicleMoveItem& record) {
    return waypoints[record.TargetWaypoint].position - waypoints[record.CurrentWayPoint].position;
}

}  // namespace

void Reshaflelinkwaypoint(Waypoints& waypoints, VehicleMoveItem& record) {
    Waypoint& left = waypoints.at(record.CurrentWayPoint);
    // ChangeLane still describes the segment just finished, so it must be read before it is set
    // anew below.
    const std::vector<int>& ways = record.ChangeLane ? left.otherLanes : left.neighbors;
    if (ways.empty()) return;
    Waypoint& reached = waypoints.at(ways.front());
    left.VehicleFromMe = nullptr;
    reached.VehicleFromMe = &record;
    record.CurrentWayPoint = reached.listIndex;

    // WillChangeLane is a wish that stays until the lane beside is free; ChangeLane is the move
    // under way. If 12 is free beside 5, the record goes from 5 to 12, and the next call reads the
    // otherLanes of 5 to arrive at 12.
    const Waypoint* beside = record.WillChangeLane ? CheckChangeLane(waypoints, reached) : nullptr;
    record.ChangeLane = beside != nullptr;
    if (beside) {
        record.WillChangeLane = false;
        record.TargetWaypoint = beside->listIndex;
    } else {
        record.TargetWaypoint = reached.neighbors.empty() ? GlobalNull::NullInt : reached.neighbors.front();
    }
}

void VehicleMoveCalc(Waypoints& waypoints, VehicleMoveItem& record) {
    if (record.currentMoveProgress >= kWholeSegment) {
        // A progress of 104 starts the next segment at 4.
        record.currentMoveProgress -= kWholeSegment;
        Reshaflelinkwaypoint(waypoints, record);
    }
    if (!HasSegment(waypoints, record)) {
        record.ActiveCondition = false;
        return;
    }
    const float metres =
        static_cast<float>(record.currentSpeed) * VehicleMoveItem::kMetresASecondPerUnit * Time::kFixedStep;
    // Half a metre on a segment of 20 metres adds 2.5 percent.
    record.currentMoveProgress += kWholeSegment * metres / glm::length(SegmentOf(waypoints, record));
}

const Waypoint* CheckChangeLane(const Waypoints& waypoints, const Waypoint& from) {
    const std::vector<int>* ways = &from.otherLanes;
    for (int free = 0; free < kChechWaypointCount; ++free) {
        if (ways->empty() || waypoints.at(ways->front()).VehicleFromMe) return nullptr;
        // Steps back along the lane beside; a lane with fewer than two waypoints behind the first
        // counts as not free.
        ways = &waypoints[ways->front()].prev;
    }
    return &waypoints[from.otherLanes.front()];
}

const VehicleMoveItem* FindForwardVehicle(const Waypoints& waypoints, int from) {
    const Waypoint* ahead = &waypoints.at(from);
    for (int step = 0; step < kForwardCheckCount && !ahead->neighbors.empty(); ++step) {
        // Only the first neighbour is followed, and the waypoint `from` itself is not looked at.
        ahead = &waypoints.at(ahead->neighbors.front());
        if (ahead->VehicleFromMe) return ahead->VehicleFromMe;
    }
    return nullptr;
}

std::optional<Vec3> FindVhPos(const Waypoints& waypoints, int currentIndex, float progress) {
    const Waypoint& current = waypoints.at(currentIndex);
    if (current.neighbors.empty()) return std::nullopt;
    return Extensions::CalculateVmsCurrentPos(current.position, waypoints.at(current.neighbors.front()).position,
                                              progress);
}

std::optional<Ray> PlaceOf(const Waypoints& waypoints, const VehicleMoveItem& record) {
    if (!HasSegment(waypoints, record)) return std::nullopt;
    const Vec3 segment = SegmentOf(waypoints, record);
    return Ray{waypoints[record.CurrentWayPoint].position + segment * record.currentMoveProgress / kWholeSegment,
               Normalized(segment)};
}

}  // namespace oncoming
