// Makes a body drivable: rigid body, collider, sprung wheels, controller, lamps, tyre trails, mirror and sounds.
#pragma once

#include <array>

#include "content/cars/model/car_design.h"
#include "content/sounds/car_sounds.h"
#include "engine/audio/audio_source.h"
#include "engine/render/mesh_data.h"
#include "vehicle/effects/car_lights.h"

namespace oncoming {

/// Metres, in the car's space: the origin is on the ground between the axles, and z points forwards.
struct RunningGear {
    float mass = 1300;  ///< kg
    Bounds body{{-0.9f, 0.2f, -2.2f}, {0.9f, 1.4f, 2.2f}};
    float wheelbase = 2.6f;
    float track = 1.55f;
    float wheelRadius = 0.32f;
    float wheelWidth = 0.22f;
    DrivenAxle drivenAxle = DrivenAxle::Rear;
    CarSounds::EngineKind engine = CarSounds::EngineKind::Four;
    /// Front left, front right, rear left, rear right. Each has its origin at the hub and spins about its x axis.
    std::array<Ref<Object>, 4> wheelModels;
    LampMaterials lamps;
    std::vector<Vec3> exhausts;
    Vec3 driverEye{-0.35f, 1.1f, -0.1f};
};

/// For a car that is still being built. The wheel colliders become children of `car`, in the order of the models.
CarController& AddRunningGear(Object& car, const RunningGear& gear);

/// A source on `owner` that sounds from its place, through the mixer for the effects of cars.
AudioSource& AddCarSound(Object& owner, SharedClip clip = nullptr);

}  // namespace oncoming
