/*
 * Builds the main camera of a driving scene on one object, together with the listener and the
 * components that steer it.
 */
#include "content/scenes/chase_rig.h"

#include "engine/audio/audio_listener.h"
#include "game/race/cameras/camera_accelerometer_controller.h"
#include "game/race/cameras/camera_manager_tps.h"
#include "game/race/cameras/change_camera.h"

namespace oncoming {

Object& AddChaseRig(Object& scene) {
    Object& rig = scene.AddChild("Chase camera");
    rig.tag = Camera::kMainTag;
    rig.Add<Camera>();
    rig.Add<AudioListener>();
    auto& chase = rig.Add<ChaseCamera>();
    // Takes its distance and height from the `ChaseCamera`, which must therefore be added first.
    rig.Add<CameraManagerTPS>().customSettingsTPS = {{chase.TPSDistance, chase.TPSHeight}};
    rig.Add<CameraAccelerometerController>();
    ChangeCamera::ButtonDown.AddListener(&chase, &ChaseCamera::NextMode);
    return rig;
}

}  // namespace oncoming
