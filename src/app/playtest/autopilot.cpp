/*
 * Plays the part of the driver by writing PlayerControls::autopilot at every physics step that
 * finds a player's car. With a raced road, it finds the car's place on the road graph, has
 * PlanLane choose an offset every few steps, and steers at a point ahead on that offset. With no
 * such road, it feels for walls with three rays and turns to the freer side. The last road point
 * and the last plan carry over from step to step, so each search and each choice starts from the
 * one before.
 */
#include "app/playtest/autopilot.h"

#include "app/playtest/lane_planner.h"
#include "engine/physics/casts.h"
#include "game/core/campaign/location_data.h"
#include "game/core/game_manager.h"
#include "game/race/roads/road_position.h"
#include "vehicle/car/car_controller.h"
#include "vehicle/controls/player_controls.h"

namespace oncoming {
namespace {

// Steering is worked out at every step, but the gathering and weighing of traffic only at every
// fifth; in between, the last plan holds.
constexpr int kStepsBetweenPlans = 5;
constexpr float kSight = 260;  ///< Metres.
// The point that is steered at lies this far ahead: seconds, and metres at least.
constexpr float kAimSeconds = 0.6f;
constexpr float kNearestAim = 9;

constexpr float kTownSpeed = 55;     ///< km/h
constexpr float kFeelerLength = 40;  ///< Metres.
constexpr float kFeelerAngle = 25;   ///< Degrees.

/// The road's middle and direction, level with some place.
struct RoadFrame {
    const RoadPoint* point;
    Vec3 middle;
    Vec3 forward;
    float along;  ///< Metres in the direction of the race.

    [[nodiscard]] Vec3 Right() const { return Normalized(glm::cross(kUp, forward)); }
};

// Searches both ways along the road from `near`, so a close starting point will do on either side.
// At an end of the road one direction is missing and counts as zero, and the other alone still
// gives `forward`.
RoadFrame FrameAt(const RoadPoint& near, Vec3 place) {
    const bool forwards = GameManager::currentLocationData->GetRoadDirection();
    const RoadPoint& point = NearestPointFrom(NearestPointFrom(near, false, place), true, place);
    const Vec3 ahead = RoadDirectionAt(point, forwards, place).value_or(Vec3());
    const Vec3 behind = RoadDirectionAt(point, !forwards, place).value_or(Vec3());
    const Vec3 forward = Normalized(ahead - behind);
    const float past = glm::dot(place - point.coordinates, forward);
    // The distance is negated for a race towards the root, so that it grows with progress either
    // way. Five metres past a point 300 from the root, it is 305 or -295. Only differences between
    // two such values mean anything.
    return {&point, point.coordinates + forward * past, forward, (forwards ? 1 : -1) * point.distanceToRoot + past};
}

// The other car gets a road frame of its own, level with itself, so its offset and speed stay true
// to the road round a bend. A RigidBody is required on the box's object or above it.
RoadUser Observe(const BoxCollider& box, const RoadFrame& driver) {
    const Object& object = box.GetObject();
    const Vec3 centre = object.TransformPoint(box.Center());
    const RoadFrame frame = FrameAt(*driver.point, centre);
    return {frame.along - driver.along, glm::dot(centre - frame.middle, frame.Right()),
            glm::dot(object.GetInParent<RigidBody>()->velocity, frame.forward), box.Size().z / 2, box.Size().x / 2};
}

// Each feeler yields its free share, from 0 to 1. With a wall 20 m ahead the share is 0.5, and the
// throttle is let go at 27.5 km/h. Anything ahead calls for full lock to the roomier side;
// otherwise the car only leans away from the nearer wall.
DriverInput Wander(const CarController& car) {
    const Object& body = car.GetObject();
    const auto room = [&](float degrees) {
        const Ray ray{body.Position() + kUp, Euler(0, body.EulerAngles().y + degrees, 0) * kForward};
        const auto hit = Physics::Raycast(ray, kFeelerLength, kAllLayers, &body);
        return hit ? hit->distance / kFeelerLength : 1;
    };
    const float ahead = room(0);
    const float lean = room(kFeelerAngle) - room(-kFeelerAngle);
    return {.throttle = car.Speed() < kTownSpeed * ahead ? 0.6f : 0,
            .steer = ahead < 1 ? std::copysign(1.0f, lean) : lean};
}

}  // namespace

class Autopilot::Driver : public Component {
    void FixedUpdate() override {
        const Ref<CarController> car = CarController::activePlayerVehicle;
        if (!car) return;
        // Another car may be anywhere on the road, so the search starts again from the end where
        // the race begins.
        if (std::exchange(car_, car) != car) nearest_ = nullptr;
        const RoadGraph* road = RoadRootManager::RacedRoad();
        PlayerControls::autopilot = road ? Race(*car, *road) : Wander(*car);
    }

    DriverInput Race(const CarController& car, const RoadGraph& road) {
        const Vec3 position = car.GetObject().Position();
        const bool forwards = GameManager::currentLocationData->GetRoadDirection();
        const RoadFrame here = FrameAt(nearest_ ? *nearest_ : forwards ? road.Root() : road.Tail(), position);
        nearest_ = here.point;
        if (steps_++ % kStepsBetweenPlans == 0) Plan(car, here);

        // At 90 km/h, or 25 m/s, the aim lies 15 m ahead. Below 54 km/h the floor of 9 m takes
        // over, as a very near aim would make the steering twitch.
        const float reach = std::max(car.Speed() / kKmhPerMetreASecond * kAimSeconds, kNearestAim);
        const RoadFrame there = FrameAt(*here.point, here.middle + here.forward * reach);
        // In the car's own space, 2x / d² is the curvature of the arc that leaves along its nose
        // and passes through the aim. An aim 1 m aside and 10 m ahead gives 2 / 101, a radius of
        // about 50 m.
        const Vec3 aim = car.GetObject().InverseTransformPoint(there.middle + there.Right() * plan_.offset);
        return {.throttle = plan_.brake ? 0.0f : 1.0f,
                .brake = plan_.brake ? 1.0f : 0.0f,
                .steer = car.SteerFor(2 * aim.x / glm::dot(aim, aim)),
                .boost = plan_.clear && car.Speed() < car.limits.speed * 0.8f ? 1.0f : 0.0f};
    }

    void Plan(const CarController& car, const RoadFrame& here) {
        const auto& own = car.GetObject().Require<BoxCollider>();
        std::vector<RoadUser> others;
        for (Collider* collider :
             Physics::CollidersNear(here.middle, kSight, MaskOf(Layers::Traffic, Layers::Vehicle))) {
            const auto* box = dynamic_cast<const BoxCollider*>(collider);
            if (box && box != &own) others.push_back(Observe(*box, here));
        }
        // The old offset goes back in, so that PlanLane can favour staying and the car does not
        // waver between lanes of like worth.
        plan_ = PlanLane(Observe(own, here), plan_.offset, others);
    }

    Ref<CarController> car_;
    const RoadPoint* nearest_ = nullptr;
    LanePlan plan_;
    int steps_ = 0;
};

Autopilot::Autopilot() : seat_(Scene::PersistentRoot().AddChild("Autopilot")) { seat_->Add<Driver>(); }

// The driver is switched off first, so that no later step can write the controls again after the
// reset below. The seat may already be gone by then, hence the check.
Autopilot::~Autopilot() {
    if (seat_) {
        seat_->SetActive(false);
        seat_->Destroy();
    }
    PlayerControls::autopilot.reset();
}

}  // namespace oncoming
