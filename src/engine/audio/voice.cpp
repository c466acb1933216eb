/*
 * Plays one clip through an OpenAL source while counting down its remaining seconds itself, so
 * that a voice without a source still ends on time. The constructor starts the source, Advance
 * spends time and reapplies the settings, and the destructor hands the source over to be faded
 * out. Each gain is also reported to the device, scaled by the clip's peak.
 */
#include "engine/audio/voice.h"

#include <AL/al.h>
#include <AL/alext.h>

#include "engine/audio/audio_device.h"

namespace oncoming {
namespace {

constexpr float kLowestPitch = 0.05f;
constexpr float kHighestPitch = 8;
constexpr float kHighestGain = 2;

}  // namespace

// `clip_` is declared first, so it is already filled when `secondsLeft_` reads it; the parameter
// has been moved from by then.
Voice::Voice(SharedClip clip, bool loop, float volumeScale, const Settings& settings)
    : clip_(std::move(clip)),
      loop_(loop),
      volumeScale_(volumeScale),
      secondsLeft_(clip_->Seconds() + AudioDevice::kLag),
      rise_(loop ? 0 : 1) {
    const AudioDevice::Buffer buffer = AudioDevice::BufferOf(clip_);
    if (!buffer.id) return;
    alGenSources(1, &source_);
    if (!source_) return;
    peak_ = buffer.peak;
    alSourcei(source_, AL_BUFFER, static_cast<ALint>(buffer.id));
    alSourcei(source_, AL_LOOPING, loop);
    alSourcei(source_, AL_SOURCE_RELATIVE, AL_TRUE);
    alSourcef(source_, AL_MAX_GAIN, kHighestGain);
    alSourcef(source_, AL_SOURCE_RADIUS, 1);
    // Set before playing, so that a loop starts at gain 0.
    Apply(settings);
    alSourcePlay(source_);
}

Voice::~Voice() {
    if (!source_) return;
    AudioDevice::SetLevel(this, 0);
    AudioDevice::FadeOut(source_, std::move(clip_), gain_, peak_);
}

bool Voice::Advance(float seconds, const Settings& settings) {
    // Pitch 2 uses up the clip twice as fast: 0.1 s takes 0.2 s off.
    secondsLeft_ -= seconds * settings.pitch;
    if (source_) Apply(settings);
    // The device takes on only the latest gain when it first plays a voice, so the rise waits until it has begun
    // in silence.
    if (rise_ < 1 && HasBegun()) rise_ = std::min(rise_ + seconds / kFadeIn, 1.0f);
    return loop_ || secondsLeft_ > 0;
}

bool Voice::HasBegun() const {
    if (!source_) return true;
    ALint played = 0;
    alGetSourcei(source_, AL_SAMPLE_OFFSET, &played);
    return played > 0;
}

void Voice::Apply(const Settings& settings) {
    const float gain = std::clamp(settings.gain * volumeScale_ * rise_, 0.0f, kHighestGain);
    AudioDevice::SetLevel(this, gain * peak_);
    gain_ = gain;
    alSourcef(source_, AL_GAIN, gain);
    alSourcef(source_, AL_PITCH, std::clamp(settings.pitch, kLowestPitch, kHighestPitch));
    // The library's z points backwards.
    alSource3f(source_, AL_POSITION, settings.direction.x, settings.direction.y, -settings.direction.z);
}

}  // namespace oncoming
