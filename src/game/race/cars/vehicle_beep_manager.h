// The horn, which also flashes the headlamps.
#pragma once

#include "engine/audio/audio_source.h"
#include "game/core/extensions.h"
#include "game/race/cameras/input_manager.h"

namespace oncoming {

class VehicleBeepManager : public Component {
public:
    Ref<AudioSource> m_AudioSource;
    std::vector<Ref<Object>> lights;
    bool signalState = false;

    void SetSignalState(bool condition) {
        condition ? m_AudioSource->Play() : m_AudioSource->Stop();
        SetLightCondition(condition);
        signalState = condition;
    }

    void SetLightCondition(bool condition) {
        for (const Ref<Object>& light : lights) light->SetActive(condition);
    }

    /// Sounds for that many seconds.
    void TurnOnSignal(float time) {
        StopAllRoutines();
        SetSignalState(true);
        Extensions::AdelayCall(*this, time, [this] { SetSignalState(false); });
    }

private:
    void Awake() override { InputManager::Beep.OnValueChange(this, &VehicleBeepManager::SetSignalState); }
};

}  // namespace oncoming
