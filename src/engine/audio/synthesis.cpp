#include "engine/audio/synthesis.h"

#include <numeric>
#include <span>

#include "engine/base/math.h"

namespace oncoming::Synthesis {
namespace {

constexpr float kFadeIn = 0.001f;
constexpr float kFadeOut = 0.01f;
constexpr float kLoopBlend = 0.05f;
/// Seconds over which the two ends of a loop are compared as they are blended.
constexpr float kLikenessWindow = 0.01f;
/// Ends that nearly cancel are not made up for beyond this.
constexpr float kMostBlendGain = 2;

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

/// Fades `from` out while `to` fades in, into `to`, keeping the level even. How much two signals reinforce each other
/// depends on how alike they are: the same tone adds up in amplitude and unrelated noise in power, so each moment's
/// blend is scaled by how alike the two are around it.
void BlendInto(std::span<const float> from, std::span<float> to) {
    const std::size_t count = to.size();
    // Running sums of from², to² and from × to.
    std::vector<Vec3> sums(count + 1);
    for (std::size_t i = 0; i < count; ++i) {
        sums[i + 1] = sums[i] + Vec3(from[i] * from[i], to[i] * to[i], from[i] * to[i]);
    }
    const std::size_t reach = std::min(SampleCount(kLikenessWindow) / 2, count);
    for (std::size_t i = 0; i < count; ++i) {
        const Vec3 around = sums[std::min(i + reach, count)] - sums[i > reach ? i - reach : 0];
        const float in = TimeOf(i) / TimeOf(count);
        const float out = 1 - in;
        const float wanted = out * around.x + in * around.y;
        const float mixed = out * out * around.x + in * in * around.y + 2 * out * in * around.z;
        const float scale = mixed > 0 ? std::min(std::sqrt(wanted / mixed), kMostBlendGain) : 1;
        to[i] = scale * (out * from[i] + in * to[i]);
    }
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
    BlendInto(std::span(samples).subspan(count), std::span(samples).first(blend));
    samples.resize(count);
    // A loop's offset is its mean, exactly.
    const double mean = std::accumulate(samples.begin(), samples.end(), 0.0) / static_cast<double>(count);
    for (float& sample : samples) sample -= static_cast<float>(mean);
    return ScaledTo(peak, std::move(samples));
}

float Sine(float hertz, float time) {
    const double turns = static_cast<double>(hertz) * time;
    return std::sin(2 * kPi * static_cast<float>(turns - std::floor(turns)));
}

float Pluck(float time, float attack, float decay) {
    return time < attack ? Clamp01(time / attack) : std::exp((attack - time) / decay);
}

float DcBlocker::operator()(float input, float hertz) {
    const float keep = 1 - 2 * kPi * hertz / AudioClip::kSampleRate;
    output_ = input - input_ + keep * output_;
    input_ = input;
    return output_;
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
