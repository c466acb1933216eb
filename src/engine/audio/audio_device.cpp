#include "engine/audio/audio_device.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include "engine/base/log.h"

namespace oncoming {

struct AudioDevice::State {
    std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)> device{nullptr, alcCloseDevice};
    std::unique_ptr<ALCcontext, decltype(&alcDestroyContext)> context{nullptr, alcDestroyContext};
    std::map<std::weak_ptr<const AudioClip>, ALuint, std::owner_less<>> buffers;
    bool offscreen = false;
};

AudioDevice::AudioDevice(bool offscreen) : state_(std::make_unique<State>()) {
    // clang-format off
    static constexpr ALCint kCard[] = {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0};
    static constexpr ALCint kLoopback[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,
                                           ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
                                           ALC_FREQUENCY, AudioClip::kSampleRate, 0};
    // clang-format on
    state_->offscreen = offscreen;
    state_->device.reset(offscreen ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr));
    if (state_->device) state_->context.reset(alcCreateContext(state_->device.get(), offscreen ? kLoopback : kCard));
    if (!state_->context) {
        Log::Info("There is no sound device; the game will be silent");
        return;
    }
    alcMakeContextCurrent(state_->context.get());
    alDistanceModel(AL_NONE);
    current_ = state_.get();
}

AudioDevice::~AudioDevice() {
    if (!state_->context) return;
    for (const auto& [clip, buffer] : state_->buffers) alDeleteBuffers(1, &buffer);
    alcMakeContextCurrent(nullptr);
    current_ = nullptr;
}

void AudioDevice::SetPaused(bool paused) {
    if (state_->context) alListenerf(AL_GAIN, paused ? 0 : 1);
}

std::vector<Vec2> AudioDevice::Hear(float seconds) {
    std::vector<Vec2> frames(static_cast<std::size_t>(RoundToInt(seconds * AudioClip::kSampleRate)));
    if (current_ && current_->offscreen) {
        alcRenderSamplesSOFT(current_->device.get(), frames.data(), static_cast<ALCsizei>(frames.size()));
    }
    return frames;
}

unsigned AudioDevice::BufferOf(const SharedClip& clip) {
    if (!current_) return 0;
    std::erase_if(current_->buffers, [](const auto& entry) {
        if (!entry.first.expired()) return false;
        alDeleteBuffers(1, &entry.second);
        return true;
    });
    ALuint& buffer = current_->buffers[clip];
    if (!buffer) {
        // Sixteen bits are as much as a speaker gives back, and take half the memory of the clip's own floats.
        std::vector<std::int16_t> pcm(clip->samples.size());
        std::ranges::transform(clip->samples, pcm.begin(), [](float sample) {
            return static_cast<std::int16_t>(std::nearbyint(std::clamp(sample, -1.0f, 1.0f) * INT16_MAX));
        });
        alGenBuffers(1, &buffer);
        alBufferData(buffer, AL_FORMAT_MONO16, pcm.data(), static_cast<ALsizei>(pcm.size() * sizeof(std::int16_t)),
                     AudioClip::kSampleRate);
    }
    return buffer;
}

}  // namespace oncoming
