/*
 * Prepares a place and its traffic cars, then returns a template that builds the whole race scene
 * from them. Every road gets its courses in both directions, while the raced line and the traffic
 * lanes are made only for the direction of the chosen location. The interface comes before the
 * rules, because scoring, losing and the countdown hold references to its parts.
 * LocationPreparation links the courses to the start of the level.
 */
#include "content/scenes/race/race_scene.h"

#include "content/cars/livery_rig.h"
#include "content/data/game_data.h"
#include "content/scenes/chase_rig.h"
#include "content/scenes/race/lanes.h"
#include "content/scenes/race/traffic_cars.h"
#include "content/screens/driving/finish_screen.h"
#include "content/screens/driving/race_hud.h"
#include "content/screens/online/emote_fan.h"
#include "content/worlds/race_markers.h"
#include "engine/base/files.h"
#include "engine/physics/collider.h"
#include "game/race/cars/loss_manager.h"
#include "game/race/rating/rating_system.h"
#include "game/race/scoring/game_play_manager.h"
#include "game/race/scoring/gamescore.h"
#include "game/race/scoring/trigger_on_road.h"
#include "game/race/setup/counter_controller_manager.h"
#include "game/race/setup/game_data_saver.h"
#include "game/race/setup/location_preparation.h"
#include "game/race/traffic/traffic_move_manager.h"
#include "game/race/traffic/traffic_net_worck.h"
#include "game/race/traffic/traffic_random_manager.h"
#include "game/race/traffic/vehicle_creator.h"

namespace oncoming {
namespace {

/// Deeper than the waypoints lie apart, so that a respawn cannot jump over it.
constexpr Vec3 kFinishZone{4 * Road::kHalfWidth, 20, 40};
// N s. For a car of 1300 kg: a change of speed of 35 km/h, and of 8.
constexpr float kCrashImpulse = 12500;
constexpr float kCollisionImpulse = 3000;

Object& AddAt(Object& parent, const RoadSpot& spot, const Template& source) {
    return parent.Instantiate(source, spot.position, spot.rotation);
}

void BuildFinish(Object& finish) {
    BuildFinishGantry(finish);
    Object& zone = finish.AddChild("Finish zone");
    zone.SetLayer(Layers::Trigger);
    // Moved forward by half its depth, so that the zone runs from the finish line to 40 beyond it.
    // Centred on the line, it would be entered 20 too early.
    zone.Add<BoxCollider>(kFinishZone, kForward * kFinishZone.z / 2.0f).SetTrigger(true);
    zone.Add<TriggerOnRoad>();
}

/// Hidden until the race needs it.
LocationPreparation::RoadPointLinkItem AddCourse(Object& parent, const Course& course) {
    LocationPreparation::RoadPointLinkItem item{
        .startPoint = AddAt(parent, course.start, [](Object& start) { start.name = "Start"; }),
        .finishPoint = AddAt(parent, course.finish, BuildFinish)};
    // Goes under the start point and not beside it, so that the gantry is switched on and off
    // together with that point.
    AddAt(*item.startPoint, course.startGantry, BuildStartGantry);
    for (const RoadSpot& spot : course.barriers) item.wals.emplace_back(AddAt(parent, spot, BuildBarrier));
    // Comes last, once the start, the finish and all the barriers are in the item, since it works
    // on what the item holds.
    LocationPreparation::RoadSettings(item, false);
    return item;
}

// The line's place in graph.roads, the roadIndex in the waypoint names and the spawner's roadIndex
// are all the same index, so each road has to be handled in this one loop and in the place's
// order.
void AddRoadsAndTraffic(Object& scene, const Place& place, bool forwards, const VehiclePool& cars) {
    auto& graph = scene.AddChild("Roads").Add<RoadRootManager>();
    Object& traffic = scene.AddChild("Traffic");
    traffic.Add<NetworkView>("Traffic");
    auto& links = traffic.Add<TrafficLinksManager>();
    traffic.Add<TrafficVehicleManager>().vehiclePool = cars;
    traffic.Add<TrafficMoveManager>();
    traffic.Add<TrafficNetWorck>();
    auto& spawner = traffic.Add<TrafficRandomManager>();
    traffic.Add<VehicleCreator>();

    for (int index = 0; index < std::ssize(place.roads); ++index) {
        const Road& road = place.roads[index];
        const Course& course = forwards ? road.forward : road.back;
        graph.roads.push_back(RacedLine(road, course));
        AddLanes(links.waypoints, index, road, course);
        // Waypoints are numbered from 0 in each lane, so the single entry "0" stands for the first
        // waypoint of all four.
        spawner.roadSides.push_back({.roadIndex = index, .waypointIndex = {"0"}, .linenumber = kLanesOfARoad});
    }
}

// Fills the display fields of Gamescore, LossManager and LocationPreparation from the two
// interfaces, so these have to be built first. The preparation already exists with the courses and
// gets its level starter and countdown only here.
void AddRulesAndInterface(Object& scene, const Place& place, LocationPreparation& preparation) {
    Object& safeArea = AddScreenCanvas(scene, "Canvas");
    const DrivingHud driving = AddDrivingHud(safeArea, place);
    const RaceHud race = AddRaceHud(driving);
    EmoteFan().AddTo(*driving.buttons);

    Object& rules = scene.AddChild("Race");
    auto& gamescore = rules.Add<Gamescore>();
    gamescore.gsettings = LoadTable<GamescoreSettings>("tables/scoring.json");
    gamescore.display = race.score;
    gamescore.panelBeforeFinish = driving.panel;
    gamescore.finishUIController = AddFinishScreen(safeArea);
    rules.Add<GamePlayManager>();
    rules.Add<RatingSystem>();

    auto& loss = rules.Add<LossManager>();
    loss.colidedForce = kCrashImpulse;
    loss.colidedScratchForce = kCollisionImpulse;
    loss.backToRoadBtn = race.backToRoad;

    rules.Add<NetworkView>("Race");
    preparation.initializeLevel = rules.Add<InitializeLevel>();
    preparation.initializeLevel->counterControllerManager = race.countdown;
}

}  // namespace

Task<Template> PrepareRaceScene(Place::Name placeName, int locationIndex) {
    // Created before the place is awaited and awaited after it, so that preparing the cars need
    // not wait for the place to be ready.
    Task<VehiclePool> preparingCars = PrepareTrafficCars();
    const Place place = co_await PreparePlace(placeName);
    const VehiclePool cars = co_await preparingCars;

    co_return [=](Object& scene) {
        // Looked up when the scene is built and not when it is prepared, so the road direction and
        // the enemy are those of that moment. An index out of range makes at() throw.
        LocationData& location = GameData::Get().campaign.locations.at(locationIndex);
        LocationPreparation::Choose(location);

        scene.AddChild("Installer").Add<DataPoolInstaller>();
        scene.Instantiate(place.build);
        AddChaseRig(scene);
        AddLiveryRig(scene);

        Object& courses = scene.AddChild("Courses");
        auto& preparation = courses.Add<LocationPreparation>();
        for (const Road& road : place.roads) {
            // Forward first, then back, in the order of place.roads. Code that picks a course by
            // road and direction depends on both orders.
            preparation.roadsPointlinks.push_back({AddCourse(courses, road.forward), AddCourse(courses, road.back)});
        }
        AddRoadsAndTraffic(scene, place, location.GetRoadDirection(), cars);
        AddRulesAndInterface(scene, place, preparation);
        // Without a current enemy the result is null, and the scene has no GameDataSaver.
        if (const EnemyData* enemy = location.GetCurrentEnemy()) {
            scene.AddChild("Game data").Add<GameDataSaver>().enemyCard = enemy->enemyCardItem;
        }
    };
}

}  // namespace oncoming
