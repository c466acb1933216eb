#include "engine/audio/voice.h"

#include <AL/al.h>
#include <AL/alext.h>

#include "engine/audio/audio_device.h"

namespace oncoming {
namespace {

/// The device plays a little behind the game's clock; ending a voice on time would cut off its tail.
constexpr float kDeviceLag = 0.1f;
constexpr float kLowestPitch = 0.05f;
constexpr float kHighestPitch = 8;
constexpr float kHighestGain = 2;

}  // namespace

Voice::Voice(SharedClip clip, bool loop, float volumeScale, const Settings& settings)
    : clip_(std::move(clip)), loop_(loop), volumeScale_(volumeScale), secondsLeft_(clip_->Seconds() + kDeviceLag) {
    const ALuint buffer = AudioDevice::BufferOf(clip_);
    if (!buffer) return;
    alGenSources(1, &source_);
    if (!source_) return;
    alSourcei(source_, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcei(source_, AL_LOOPING, loop);
    alSourcei(source_, AL_SOURCE_RELATIVE, AL_TRUE);
    alSourcef(source_, AL_MAX_GAIN, kHighestGain);
    alSourcef(source_, AL_SOURCE_RADIUS, 1);
    Apply(settings);
    alSourcePlay(source_);
}

Voice::~Voice() {
    if (source_) alDeleteSources(1, &source_);
}

bool Voice::Advance(float seconds, const Settings& settings) {
    secondsLeft_ -= seconds * settings.pitch;
    if (source_) Apply(settings);
    return loop_ || secondsLeft_ > 0;
}

void Voice::Apply(const Settings& settings) const {
    alSourcef(source_, AL_GAIN, std::max(settings.gain * volumeScale_, 0.0f));
    alSourcef(source_, AL_PITCH, std::clamp(settings.pitch, kLowestPitch, kHighestPitch));
    // The library's z points backwards.
    alSource3f(source_, AL_POSITION, settings.direction.x, settings.direction.y, -settings.direction.z);
}

}  // namespace oncoming
