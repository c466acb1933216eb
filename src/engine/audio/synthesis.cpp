#include "engine/audio/synthesis.h"

#include "engine/base/math.h"

namespace oncoming::Synthesis {
namespace {

constexpr float kFadeIn = 0.001f;
constexpr float kFadeOut = 0.01f;
constexpr float kLoopBlend = 0.05f;

std::size_t SampleCount(float seconds) {
    return static_cast<std::size_t>(RoundToInt(seconds * AudioClip::kSampleRate));
}

float TimeOf(std::size_t sample) { return static_cast<float>(sample) / AudioClip::kSampleRate; }

std::vector<float> Sample(std::size_t count, const Signal& signal) {
    std::vector<float> samples(count);
    for (std::size_t i = 0; i < count; ++i) samples[i] = signal(TimeOf(i));
    return samples;
}

SharedClip ScaledTo(float peak, std::vector<float> samples) {
    float loudest = std::numeric_limits<float>::epsilon();
    for (const float sample : samples) loudest = std::max(loudest, std::abs(sample));
    for (float& sample : samples) sample *= peak / loudest;
    return std::make_shared<AudioClip>(std::move(samples));
}

}  // namespace

SharedClip OneShot(float seconds, float peak, const Signal& signal) {
    return ScaledTo(peak, Sample(SampleCount(seconds), [&](float time) {
                        return signal(time) * Clamp01(time / kFadeIn) * Clamp01((seconds - time) / kFadeOut);
                    }));
}

SharedClip Loop(float seconds, float peak, const Signal& signal) {
    const std::size_t count = SampleCount(seconds);
    const std::size_t blend = std::min(SampleCount(kLoopBlend), count);
    std::vector<float> samples = Sample(count + blend, signal);
    for (std::size_t i = 0; i < blend; ++i) {
        samples[i] = Lerp(samples[count + i], samples[i], TimeOf(i) / TimeOf(blend));
    }
    samples.resize(count);
    return ScaledTo(peak, std::move(samples));
}

float Sine(float hertz, float time) {
    const double turns = static_cast<double>(hertz) * time;
    return std::sin(2 * kPi * static_cast<float>(turns - std::floor(turns)));
}

float Pluck(float time, float attack, float decay) {
    return time < attack ? Clamp01(time / attack) : std::exp((attack - time) / decay);
}

float Filter::LowPass(float input, float hertz, float resonance) { return Run(input, hertz, resonance).low; }

float Filter::BandPass(float input, float hertz, float resonance) {
    return Run(input, hertz, resonance).band / resonance;
}

/// Two trapezoidal integrators in a loop, which stay stable however fast the frequency moves.
Filter::Outputs Filter::Run(float input, float hertz, float resonance) {
    const float gain = std::tan(kPi * hertz / AudioClip::kSampleRate);
    const float band = (band_ + gain * (input - low_)) / (1 + gain * (gain + 1 / resonance));
    const float low = low_ + gain * band;
    band_ = 2 * band - band_;
    low_ = 2 * low - low_;
    return {low, band};
}

}  // namespace oncoming::Synthesis
