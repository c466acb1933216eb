// The choices that hold for every car and for the chase camera. The game's settings write them.
#pragma once

#include "engine/audio/audio_mixer.h"
#include "engine/base/enum.h"
#include "engine/base/event.h"
#include "engine/base/run.h"

namespace oncoming {

/// The on-screen controls. `WithoutGas` steers with buttons and holds the throttle down for the player.
BOOST_DEFINE_ENUM_CLASS(MobileInputType, TouchScreen, Gyro, SteeringWheel, Joystick, WithoutGas)

/// The chase camera's views: from behind, near and far, and from the driver's seat. The numbers are saved.
BOOST_DEFINE_ENUM_CLASS(CameraMode, TPS, TPS2, FPS)

/// How cars handle: races grip and free drive slides.
enum class BehaviourPreset { Realistic = 0, Grip = 1, Drift = 2 };

struct VehicleSettings {
    /// Whether the on-screen controls are shown.
    static inline PerRun<bool> mobileControls{false};
    static inline PerRun<MobileInputType> mobileInput{MobileInputType::TouchScreen};
    static inline PerRun<BehaviourPreset> preset{BehaviourPreset::Grip};
    /// While false, cars take no input and hold their brakes.
    static inline PerRun<bool> mayMove{true};
    /// Cars are exhibits: they stay where they are put, and their wheels keep the pose that they are given.
    static inline PerRun<bool> onDisplay{false};
    static inline PerRun<bool> particles{true};
    static inline PerRun<bool> skidMarks{true};

    /// Engines; and tyres, wind, impacts, horn and passing cars.
    static inline PerRun<AudioMixer> engineMixer;
    static inline PerRun<AudioMixer> effectsMixer;

    /// Degrees that a drag across half the screen turns the chase camera by.
    static inline PerRun<float> orbitSpeed{100};
    /// The chase camera shakes with speed.
    static inline PerRun<bool> cameraShake{false};
    /// The chase camera swings with the tilt of the device.
    static inline PerRun<bool> tiltCamera{false};
    /// The mode in which a chase camera wakes. It writes its new mode here, and raises the event.
    static inline PerRun<CameraMode> cameraMode{CameraMode::TPS};
    static inline PerRun<Event<CameraMode>> cameraModeChanged;
};

}  // namespace oncoming
