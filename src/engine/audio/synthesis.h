// The few tools from which the game's sounds are made: a sampler, noise, filters and envelopes.
#pragma once

#include <functional>

#include "engine/audio/audio_clip.h"
#include "engine/base/random.h"

namespace oncoming::Synthesis {

/// Gives the sample at a time in seconds. It is called once for each sample, in order, so it may keep state.
using Signal = std::function<float(float time)>;

/// Scaled so that its loudest sample is `peak`, and faded at both ends so that it does not click.
[[nodiscard]] SharedClip OneShot(float seconds, float peak, const Signal& signal);
/// The signal is run on past its end and blended into its start, so that the loop has no seam and no dip in level
/// where it wraps; it is centred on zero.
[[nodiscard]] SharedClip Loop(float seconds, float peak, const Signal& signal);

[[nodiscard]] float Sine(float hertz, float time);
/// Rises to 1 over `attack` seconds, then falls to a third every `decay` seconds. 0 before time 0.
[[nodiscard]] float Pluck(float time, float attack, float decay);

class Noise {
public:
    explicit Noise(std::uint64_t seed = 1) : random_(seed) {}
    float operator()() { return random_.Range(-1.0f, 1.0f); }

private:
    RandomSource random_;
};

/// Takes out an offset, and any drift slower than `hertz`.
class DcBlocker {
public:
    float operator()(float input, float hertz = 10);

private:
    float input_ = 0;
    float output_ = 0;
};

/// A resonant two-pole filter. Give it one sample at a time; `hertz` may sweep.
class Filter {
public:
    float LowPass(float input, float hertz, float resonance = 0.7f);
    float BandPass(float input, float hertz, float resonance);

private:
    struct Outputs {
        float low;
        float band;
    };

    Outputs Run(float input, float hertz, float resonance);

    float low_ = 0;
    float band_ = 0;
};

}  // namespace oncoming::Synthesis
