#include "engine/audio/audio_device.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <unordered_map>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include "engine/base/log.h"

namespace oncoming {
namespace {

/// Long enough not to click, short enough to sound like a stop.
constexpr float kFadeOutSeconds = 0.04f;
/// How fast the mix comes back up once there is room again. Slow enough not to be heard as a swell.
constexpr float kRecoveryDecibelsASecond = 4;

}  // namespace

struct AudioDevice::State {
    struct Fading {
        ALuint source;
        SharedClip clip;  ///< The source's buffer is not deleted while it still plays.
        float gain;
        float step;  ///< Of gain, a second.
        float peak;
        float silentFor = 0;  ///< Seconds.
    };

    std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)> device{nullptr, alcCloseDevice};
    std::unique_ptr<ALCcontext, decltype(&alcDestroyContext)> context{nullptr, alcDestroyContext};
    std::map<std::weak_ptr<const AudioClip>, Buffer, std::owner_less<>> buffers;
    std::vector<Fading> fading;
    /// Of the voices that play now, a peak times a gain each; fading ones are kept apart.
    std::unordered_map<const void*, float> levels;
    float mixGain = 1;
    bool paused = false;
    bool offscreen = false;

    /// How loud the mix could get: the loudest sound's peak with the others' added in power, for their peaks
    /// seldom meet, and no louder at either ear than a sound close in front is heard.
    [[nodiscard]] float Loudest() const {
        constexpr float kNearestEar = 0.85f;
        const auto [loudest, power] = Levels();
        return kNearestEar * (loudest + std::sqrt(std::max(power - loudest * loudest, 0.0f)));
    }

    [[nodiscard]] std::pair<float, float> Levels() const {
        float loudest = 0;
        float power = 0;
        const auto add = [&](float level) {
            loudest = std::max(loudest, level);
            power += level * level;
        };
        for (const auto& [voice, level] : levels) add(level);
        for (const Fading& fade : fading) add(fade.gain * fade.peak);
        return {loudest, power};
    }

    void ApplyListenerGain() const { alListenerf(AL_GAIN, paused ? 0 : mixGain); }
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
    for (const State::Fading& fade : state_->fading) alDeleteSources(1, &fade.source);
    for (const auto& [clip, buffer] : state_->buffers) alDeleteBuffers(1, &buffer.id);
    alcMakeContextCurrent(nullptr);
    current_ = nullptr;
}

void AudioDevice::SetPaused(bool paused) {
    state_->paused = paused;
    if (state_->context) state_->ApplyListenerGain();
}

void AudioDevice::Update(float seconds) {
    if (!state_->context) return;
    std::erase_if(state_->fading, [&](State::Fading& fade) {
        // Deleting a source cuts it off wherever the device has got to, so it goes only once the device has had time
        // to play its fade to the end.
        if (fade.gain == 0 && (fade.silentFor += seconds) > kLag) {
            alDeleteSources(1, &fade.source);
            return true;
        }
        fade.gain = std::max(fade.gain - fade.step * seconds, 0.0f);
        alSourcef(fade.source, AL_GAIN, fade.gain);
        return false;
    });
    const float room = kCeiling / std::max(state_->Loudest(), kCeiling);
    state_->mixGain = std::min(room, state_->mixGain * std::pow(10.0f, kRecoveryDecibelsASecond * seconds / 20));
    state_->ApplyListenerGain();
}

std::vector<Vec2> AudioDevice::Hear(float seconds) {
    std::vector<Vec2> frames(static_cast<std::size_t>(RoundToInt(seconds * AudioClip::kSampleRate)));
    if (current_ && current_->offscreen) {
        alcRenderSamplesSOFT(current_->device.get(), frames.data(), static_cast<ALCsizei>(frames.size()));
    }
    return frames;
}

float AudioDevice::MixGain() { return current_ ? current_->mixGain : 1; }

AudioDevice::Buffer AudioDevice::BufferOf(const SharedClip& clip) {
    if (!current_) return {};
    std::erase_if(current_->buffers, [](const auto& entry) {
        if (!entry.first.expired()) return false;
        alDeleteBuffers(1, &entry.second.id);
        return true;
    });
    Buffer& buffer = current_->buffers[clip];
    if (!buffer.id) {
        // Sixteen bits are as much as a speaker gives back, and take half the memory of the clip's own floats.
        std::vector<std::int16_t> pcm(clip->samples.size());
        std::ranges::transform(clip->samples, pcm.begin(), [&](float sample) {
            buffer.peak = std::max(buffer.peak, std::min(std::abs(sample), 1.0f));
            return static_cast<std::int16_t>(std::nearbyint(std::clamp(sample, -1.0f, 1.0f) * INT16_MAX));
        });
        ALuint id = 0;
        alGenBuffers(1, &id);
        alBufferData(id, AL_FORMAT_MONO16, pcm.data(), static_cast<ALsizei>(pcm.size() * sizeof(std::int16_t)),
                     AudioClip::kSampleRate);
        buffer.id = id;
    }
    return buffer;
}

void AudioDevice::SetLevel(const void* voice, float level) {
    if (!current_) return;
    if (level > 0) {
        current_->levels[voice] = level;
    } else {
        current_->levels.erase(voice);
    }
    // A sound that would clip is made room for before it is heard; coming back up waits for `Update`.
    const float room = kCeiling / std::max(current_->Loudest(), kCeiling);
    if (room < current_->mixGain) {
        current_->mixGain = room;
        current_->ApplyListenerGain();
    }
}

void AudioDevice::FadeOut(unsigned source, SharedClip clip, float gain, float peak) {
    if (!current_) return;
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    if (gain <= 0 || state == AL_STOPPED) return alDeleteSources(1, &source);
    current_->fading.push_back({source, std::move(clip), gain, gain / kFadeOutSeconds, peak});
}

}  // namespace oncoming
