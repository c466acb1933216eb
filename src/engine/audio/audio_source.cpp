/*
 * Keeps one main voice and a list of one-shots, and passes them fresh settings in each LateUpdate,
 * so changes to volume, pitch or position reach sounds already playing.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_listener.h"
#include "engine/base/time.h"

namespace oncoming {
namespace {

/// A sound starts to fade out at this share of its greatest distance.
constexpr float kFadeStart = 0.6f;

}  // namespace

void AudioSource::Play() {
    // The old voice goes first, so calling this without a clip simply stops the main sound.
    main_.reset();
    if (clip && IsLive()) main_.emplace(clip, loop, 1.0f, CurrentSettings());
}

void AudioSource::PlayOneShot(SharedClip shot, float volumeScale) {
    if (shot && IsLive()) shots_.emplace_back(std::move(shot), false, volumeScale, CurrentSettings());
}

void AudioSource::Stop() {
    main_.reset();
    shots_.clear();
}

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

void AudioSource::LateUpdate() {
    if (!main_ && shots_.empty()) return;
    const Voice::Settings settings = CurrentSettings();
    // Asking also advances the voice, so it must happen just once a frame for each.
    const auto hasEnded = [&](Voice& voice) { return !voice.Advance(Time::DeltaTime(), settings); };
    if (main_ && hasEnded(*main_)) main_.reset();
    shots_.remove_if(hasEnded);
}

Voice::Settings AudioSource::CurrentSettings() const {
    Voice::Settings settings{.gain = volume * (mixer ? mixer->Gain() : 1), .pitch = pitch};
    if (const AudioListener* listener = positional ? AudioListener::Active() : nullptr) {
        const Object& ears = listener->GetObject();
        const Vec3 offset = GetObject().Position() - ears.Position();
        const float distance = glm::length(offset);
        // Nearer than minDistance the direction shrinks towards zero, so a sound does not jump
        // between the ears as it passes through the listener.
        settings.direction = ears.InverseTransformDirection(offset) / std::max(distance, minDistance);
        settings.gain *= minDistance / std::max(distance, minDistance);
        // AudioDevice turns OpenAL's own falloff off, so distance counts only here. With the
        // defaults, a sound 64 metres away gets 5 / 64, halved by this fade from 48 to 80.
        settings.gain *= SmoothStep(maxDistance, maxDistance * kFadeStart, distance);
    }
    return settings;
}

}  // namespace oncoming
