// Plays clips, flat or from its object's place in the world.
#pragma once

#include <list>
#include <optional>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/voice.h"
#include "engine/scene/component.h"

namespace oncoming {

/// The fields may change while it plays. Disabling it stops all of its sounds, each with a short fade.
class AudioSource : public Component {
public:
    SharedClip clip;
    const AudioMixer* mixer = nullptr;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool playOnEnable = false;
    bool positional = false;
    float minDistance = 5;   ///< Metres; no louder when nearer than this.
    float maxDistance = 80;  ///< Metres; silent from here on.

    /// Starts `clip` from its beginning.
    void Play();
    /// Plays another clip once, over whatever is playing.
    void PlayOneShot(SharedClip shot, float volumeScale = 1);
    void Stop();
    /// Of `clip`; one-shots do not count.
    [[nodiscard]] bool IsPlaying() const { return main_.has_value(); }

protected:
    void OnEnable() override;
    void LateUpdate() override;
    void OnDisable() override { Stop(); }

private:
    [[nodiscard]] Voice::Settings CurrentSettings() const;

    std::optional<Voice> main_;
    std::list<Voice> shots_;
};

}  // namespace oncoming
