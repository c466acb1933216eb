/*
 * Assembles what lets a car move, light up and be heard, all from the numbers in one
 * `RunningGear`. The rigid body and collider go on first, then four wheel mounts, the controller,
 * the lamps, the sounds and the mirror. Wheels, sound sources and mirror sit on child objects, so
 * each has its own place and moves with the car. Loops and smoke start at zero and are handed to
 * the components that hold them.
 */
#include "content/cars/running_gear.h"

#include "engine/physics/collider.h"
#include "vehicle/camera/rear_mirror.h"
#include "vehicle/effects/tyre_trail.h"
#include "vehicle/sound/car_noises.h"
#include "vehicle/sound/engine_sound.h"

namespace oncoming {
namespace {

/// The collider starts no lower than this, so that a lowered car does not drag it along the road.
constexpr float kClearance = 0.34f;
constexpr float kCentreOfMassHeight = 0.55f;

// The loop runs from the moment it is enabled, unheard, so raising its volume is enough to bring
// it in.
AudioSource& AddSilentLoop(Object& owner, SharedClip clip) {
    AudioSource& source = AddCarSound(owner, std::move(clip));
    source.loop = source.playOnEnable = true;
    source.volume = 0;
    return source;
}

ParticleSystem& AddSmoke(Object& wheel, float radius) {
    Object& vent = wheel.AddChild("Smoke");
    vent.SetLocalPosition({0, -radius * 0.6f, -radius * 0.5f});
    vent.SetLocalEulerAngles({-90, 0, 0});
    auto& smoke = vent.Add<ParticleSystem>();
    smoke.emissionRate = 0;
    smoke.settings = {.lifetime = {0.7f, 1.2f},
                      .speed = {0.4f, 1.3f},
                      .size = {0.5f, 0.8f},
                      .growth = 4,
                      .startColor = Color::Hex(0xDADCE0, 0.38f),
                      .endColor = Color::Hex(0xC8CBD2, 0),
                      .fadeIn = 0.08f,
                      .spread = 60,
                      .drag = 2.5f,
                      .capacity = 40};
    return smoke;
}

void AddWheels(Object& car, const RunningGear& gear) {
    auto& marks = car.AddChild("Skid marks").Add<TrackRenderer>();
    marks.tint = kWhite.WithAlpha(0.6f);
    for (std::size_t i = 0; i < gear.wheelModels.size(); ++i) {
        // Indices follow the order of `wheelModels`: 0 and 1 are the front pair, and even ones are
        // on the left. With the default sizes, wheel 0 stands at x = -0.775 and z = 1.3.
        const bool front = i < 2;
        const bool left = i % 2 == 0;
        Object& mount = car.AddChild(fmt::format("Wheel collider {}{}", front ? 'F' : 'R', left ? 'L' : 'R'));
        mount.SetLocalPosition({gear.track * (left ? -0.5f : 0.5f), gear.wheelRadius + WheelCollider::kHubDrop,
                                gear.wheelbase * (front ? 0.5f : -0.5f)});
        auto& wheel = mount.Add<WheelCollider>();
        wheel.radius = gear.wheelRadius;
        wheel.width = gear.wheelWidth;
        // An axle is driven unless the other one is named, so a value that is neither Front nor
        // Rear drives all four wheels.
        wheel.driven = gear.drivenAxle != (front ? DrivenAxle::Rear : DrivenAxle::Front);
        wheel.wheelModel = gear.wheelModels[i];

        auto& trail = mount.Add<TyreTrail>();
        trail.marks = marks;
        // An undriven front wheel gets no smoke; the rear ones do, driven or not.
        if (!front || wheel.driven) trail.smoke = AddSmoke(mount, gear.wheelRadius);
    }
}

void AddSounds(Object& car, CarSounds::EngineKind kind) {
    Object& engineObject = car.AddChild("Engine sound");
    auto& engine = engineObject.Add<EngineSound>();
    engine.onLoad = AddSilentLoop(engineObject, CarSounds::Engine(kind).onLoad);
    engine.offLoad = AddSilentLoop(engineObject, CarSounds::Engine(kind).offLoad);
    // Replaces the effects mixer that `AddCarSound` has set on both loops.
    engine.onLoad->mixer = engine.offLoad->mixer = &VehicleSettings::engineMixer;

    Object& speakers = car.AddChild("Noises");
    auto& noises = car.Add<CarNoises>();
    noises.squeal = AddSilentLoop(speakers, CarSounds::Squeal());
    noises.wind = AddSilentLoop(speakers, CarSounds::Wind());
    noises.nitro = AddSilentLoop(speakers, CarSounds::Nitro());
    noises.scrape = AddSilentLoop(speakers, CarSounds::Scrape());
    noises.impacts = AddCarSound(speakers);
    noises.bump = CarSounds::Bump();
    noises.crash = CarSounds::Crash();
}

void AddMirror(Object& car, const Bounds& body) {
    Object& mirror = car.AddChild("Rear mirror");
    // Switched off before the camera is added, so that a new car does not bring a second view with
    // it.
    mirror.SetActive(false);
    mirror.SetLocalPosition({0, body.max.y, body.min.z});
    mirror.SetLocalEulerAngles({2, 180, 0});
    auto& camera = mirror.Add<Camera>();
    camera.fieldOfView = 18;
    camera.farClip = 250;
    mirror.Add<RearMirror>();
}

}  // namespace

AudioSource& AddCarSound(Object& owner, SharedClip clip) {
    auto& source = owner.Add<AudioSource>();
    source.clip = std::move(clip);
    source.mixer = &VehicleSettings::effectsMixer;
    source.positional = true;
    source.minDistance = 8;
    source.maxDistance = 120;
    return source;
}

CarController& AddRunningGear(Object& car, const RunningGear& gear) {
    // The default body starts at 0.2, so its collider runs from 0.34 to 1.4: 1.06 high about a
    // centre at 0.87. The top of the body must lie above `kClearance`, or the height turns
    // negative.
    Bounds solid = gear.body;
    solid.min.y = std::max(solid.min.y, kClearance);
    car.SetLayer(Layers::Vehicle);
    car.Add<RigidBody>(gear.mass, kUp * kCentreOfMassHeight);
    car.Add<BoxCollider>(solid.Size(), solid.Center());
    AddWheels(car, gear);

    auto& controller = car.Add<CarController>();
    controller.driverEye = gear.driverEye;
    car.Add<CarLights>().lamps = gear.lamps;
    AddSounds(car, gear.engine);
    AddMirror(car, gear.body);
    return controller;
}

}  // namespace oncoming
