/*
 * Fills the scene with the showroom, the place of the car, the main camera and its viewpoints.
 * `BuildGarageStage` sets `garage.stage` first and then the director with its subject, because
 * `AddViewpoint` adds to both and the orbit takes the subject as its target. The close-ups come
 * last and are entered in the appearance manager by detail. `AddLiveryViewpoint` relies on the
 * same stage and director, so it must be called after `BuildGarageStage`.
 */
#include "content/screens/garage/garage_stage.h"

#include "content/cars/livery_rig.h"
#include "content/worlds/menu/showroom.h"

namespace oncoming {
namespace {

constexpr Vec3 kMiddleOfCar{0, 0.55f, 0};
constexpr Vec3 kFirstAngles{9, 215, 0};
constexpr float kOrbitDistance = 7.2f;
constexpr float kHighestPitch = 42;

// From lowest to highest: the livery viewpoint has the greatest value, and so comes before the
// others.
enum Priority { kOverview, kCloseUp, kLivery };

struct CloseUp {
    ModelDetail detail;
    Vec2 angles;  ///< Pitch and yaw; a yaw of 180 faces the car's front.
    float distance;
};

// With 180 as the front, a yaw of 198 is 18 degrees off the front, and 332 is 28 degrees short of
// the rear at 360.
constexpr CloseUp kCloseUps[] = {
    {ModelDetail::Lattice, {8, 198}, 5.3f},     {ModelDetail::UpperLattice, {12, 198}, 5.3f},
    {ModelDetail::FrontBumper, {7, 208}, 5.7f}, {ModelDetail::RearBumper, {7, 332}, 5.7f},
    {ModelDetail::Hood, {27, 205}, 6.1f},       {ModelDetail::Spoiler, {15, 325}, 5.9f},
    {ModelDetail::Fender, {8, 240}, 6.5f},      {ModelDetail::AirIntakeUp, {26, 220}, 6.1f},
    {ModelDetail::Plastic, {10, 235}, 6.9f},    {ModelDetail::Carbon, {20, 220}, 6.9f}};

Object& AddViewpoint(const Garage& garage, std::string name, Priority priority) {
    Object& object = garage.stage->AddChild(std::move(name));
    auto& viewpoint = object.Add<Viewpoint>();
    viewpoint.priority = priority;
    garage.director->viewpoints.emplace_back(viewpoint);
    // The overview alone starts active; close-ups and the livery viewpoint wait until they are
    // switched on.
    object.SetActive(priority == kOverview);
    return object;
}

CameraOrbitController& AddOrbit(const Garage& garage) {
    Object& object = AddViewpoint(garage, "OrbitCamera", kOverview);
    object.SetEulerAngles(kFirstAngles);
    auto& orbit = object.Add<CameraOrbitController>();
    orbit.target = garage.director->subject;
    orbit.distance = kOrbitDistance;
    orbit.maxPitch = kHighestPitch;
    return orbit;
}

}  // namespace

void BuildGarageStage(Object& scene, Garage& garage) {
    Object& stage = scene.AddChild("Stage");
    garage.stage = stage;
    BuildShowroom(stage.AddChild("Showroom"));
    garage.livery = AddLiveryRig(scene);
    garage.switcher->vehicleParent = stage.AddChild("CarPlace");
    // Lowered by the garage height, so that a car at that local height stands at the stage's own
    // level.
    garage.switcher->vehicleParent->SetLocalPosition(-kUp * VehicleGarageBlank::kGarageHeight);

    Object& camera = stage.AddChild("MainCamera");
    camera.tag = Camera::kMainTag;
    camera.Add<Camera>().detailReach = kShowroomDetailReach;
    garage.director = camera.Add<CameraDirector>();
    garage.director->subject = stage.AddChild("MiddleOfCar");
    garage.director->subject->SetLocalPosition(kMiddleOfCar);

    CostumizeAppearanceManager& appearance = *garage.appearance;
    appearance.orbitCamera = AddOrbit(garage);
    // No detail means the overview, so a lookup of `None` gives the orbit camera.
    appearance.cameras[ModelDetail::None] = appearance.orbitCamera->GetObject();
    for (const CloseUp& closeUp : kCloseUps) {
        auto& detailCamera = AddViewpoint(garage, NameOf(closeUp.detail) + "Camera", kCloseUp).Add<DetailCamera>();
        detailCamera.appearanceManager = appearance;
        detailCamera.detail = closeUp.detail;
        detailCamera.angles = closeUp.angles;
        detailCamera.distance = closeUp.distance;
        appearance.cameras[closeUp.detail] = detailCamera.GetObject();
    }
}

Object& AddLiveryViewpoint(const Garage& garage) { return AddViewpoint(garage, "LiveryCamera", kLivery); }

}  // namespace oncoming
