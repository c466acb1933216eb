// The horn, which also flashes the headlamps.
#pragma once

#include "engine/audio/audio_source.h"
#include "game/core/extensions.h"
#include "game/core/input/input_manager.h"
#include "vehicle/car/car_controller.h"

namespace oncoming {

// Switches the horn's sound and the lamps together, either from the Beep input or for a set time
// through TurnOnSignal. Both ways end in SetSignalState, which keeps signalState in step with what
// was last asked for.
class VehicleBeepManager : public Component {
public:
    Ref<AudioSource> m_AudioSource;
    std::vector<Ref<Object>> lights;
    bool signalState = false;

    void SetSignalState(bool condition) {
        // Looked up on first use, and again on later calls while it is still missing. Without a
        // source the lamps still switch.
        if (!m_AudioSource) FindAudioSource();
        if (m_AudioSource) condition ? m_AudioSource->Play() : m_AudioSource->Stop();
        SetLightCondition(condition);
        signalState = condition;
    }

    void SetLightCondition(bool condition) {
        for (const Ref<Object>& light : lights) light->SetActive(condition);
    }

    /// Sounds for that many seconds.
    void TurnOnSignal(float time) {
        // Drops a switch-off still pending from an earlier call. Otherwise a 2 s signal renewed
        // after 1.5 s would be cut off 0.5 s later.
        StopAllRoutines();
        SetSignalState(true);
        Extensions::AdelayCall(*this, time, [this] { SetSignalState(false); });
    }

private:
    void Awake() override { InputManager::Beep.OnValueChange(this, &VehicleBeepManager::SetSignalState); }

    void FindAudioSource() {
        if (const Ref<CarController> car = CarController::activePlayerVehicle)
            m_AudioSource = car->GetObject().Get<AudioSource>();
        if (m_AudioSource) return Log::Debug("VehicleBeepManager: Got audio source after awake (in SetSignalState)");
        Log::Debug("Warning: component VehicleBeepManager can't get audioSource");
    }
};

}  // namespace oncoming
