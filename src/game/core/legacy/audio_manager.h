// Plays single sounds, by name or with a random pitch and volume.
#pragma once

#include "engine/audio/audio_source.h"
#include "engine/base/ordered_map.h"
#include "engine/base/random.h"
#include "engine/base/run.h"
#include "engine/scene/behaviour.h"

namespace oncoming {

class AudioManager : public Component {
public:
    /// The first to wake.
    static inline PerRun<Ref<AudioManager>> instance;

    Ref<AudioSource> audioSource;
    OrderedMap<std::string, SharedClip> audioClipsDT;

    void PlaySound(const std::string& name) { audioSource->PlayOneShot(audioClipsDT.at(name)); }

    /// On a source of its own, which goes when the clip has ended.
    Task<> PlaySound(SharedClip clip, float volumeMin, float volumeMax, float pitchMin, float pitchMax) {
        if (!clip) co_return;
        const Ref<AudioSource> source = GetObject().Add<AudioSource>();
        source->pitch = Random().Range(pitchMin, pitchMax);
        source->volume = Random().Range(volumeMin, volumeMax);
        source->clip = clip;
        source->Play();
        co_await Delay(clip->Seconds() / std::abs(source->pitch));
        source->Destroy();
    }

private:
    void Awake() override {
        if (!instance) instance = this;
    }
};

}  // namespace oncoming
