/*
 * Synthesises the sounds of cars from sines, noise and filters, with no audio files. Loop and
 * OneShot are given a function of time that returns one sample, and filters and noise sources keep
 * their state from one sample to the next. The public functions hold their clips in local statics,
 * so the first call pays for the synthesis and later ones return the same clip. Engines, impacts,
 * passing cars and beeps share a helper each and differ in its parameters.
 */
#include "content/sounds/car_sounds.h"

#include <array>

#include "engine/audio/synthesis.h"
#include "vehicle/sound/engine_sound.h"

namespace oncoming::CarSounds {
namespace {

using namespace Synthesis;

struct EngineVoice {
    /// How hard each cylinder fires, in their order. The unevenness is what gives an engine its burble.
    std::vector<float> cylinders;
    // The lowest resonance of the pipe. EngineLoop places two more at 2.9 and 7.3 times this, so
    // 135 also rings near 392 and 986 Hz.
    float exhaustHertz;
};

/// A pulse for each firing, rung through the exhaust pipe, with the hiss of the intake riding on it.
SharedClip EngineLoop(const EngineVoice& voice, float load) {
    // A four-stroke cylinder fires once in two turns, hence rpm / 60 / 2. At 2400 rpm that would
    // be 20 cycles a second.
    constexpr float kCyclesASecond = EngineSound::kClipRpm / 120;
    const auto count = static_cast<float>(voice.cylinders.size());
    Noise noise;
    Filter boom, pipe, rasp, intake, muffler;
    DcBlocker centre;
    return Loop(1, 0.55f, [&](float time) {
        // The whole part of this count picks the cylinder, the fraction tells how far its firing
        // has gone. With four cylinders, 5.25 means cylinder index 1, a quarter of the way to the
        // next.
        const float firings = time * kCyclesASecond * count;
        const float strength = voice.cylinders[static_cast<std::size_t>(firings) % voice.cylinders.size()];
        // The envelope is measured in firings, not seconds, so pulses keep their shape whatever
        // the number of cylinders.
        const float pulse = strength * Pluck(firings - std::floor(firings), 0.08f, 0.2f) * (1 + 0.3f * noise());
        // Load brings in the rasp and the intake, which vanish at 0. It also raises the drive into
        // tanh from 1.5 to 3.5 and opens the muffler from 750 to 2600 Hz.
        const float tone = 1.3f * boom.BandPass(pulse, voice.exhaustHertz, 1.1f) +
                           0.9f * pipe.BandPass(pulse, voice.exhaustHertz * 2.9f, 2.5f) +
                           0.9f * load * rasp.BandPass(pulse, voice.exhaustHertz * 7.3f, 2) +
                           0.25f * load * intake.BandPass(noise() * pulse, 1900, 1);
        // The exhaust pushes harder than it pulls, which leaves an offset.
        return centre(muffler.LowPass(std::tanh(tone * (1.5f + 2 * load)), Lerp(750.0f, 2600.0f, load)));
    });
}

// The order follows the fields of EngineLoops: full load first, then none.
EngineLoops EngineLoopsOf(const EngineVoice& voice) { return {EngineLoop(voice, 1), EngineLoop(voice, 0)}; }

/// A thud, and panels that ring at odd frequencies; with `debris`, also a crunch and falling glass.
SharedClip Impact(float seconds, float debris) {
    Noise noise;
    Filter thud, crunch, glass;
    float shard = 0;
    return OneShot(seconds, 0.85f, [&](float time) {
        float panels = 0;
        // Higher modes are weaker: 40 / 173 is about 0.23, 40 / 739 about 0.05.
        for (const float hertz : {173.0f, 311.0f, 467.0f, 739.0f}) panels += Sine(hertz, time) * 40 / hertz;
        // A rare noise peak starts a shard at full strength, and it then loses 0.3 % with each
        // sample, halving in about 231 samples.
        shard = noise() > 0.9992f ? 1 : shard * 0.997f;
        // The glass envelope is shifted by 0.05 s so that it follows the blow. With debris at 0
        // the last two sounds are multiplied away.
        return (Sine(58, time) + 5 * thud.LowPass(noise(), 320)) * Pluck(time, 0.003f, 0.07f) +
               panels * Pluck(time, 0.002f, seconds / 7) +
               debris * (2.5f * crunch.BandPass(noise(), 1300, 0.8f) * Pluck(time, 0.004f, 0.16f) +
                         2 * glass.BandPass(noise() * shard, 5600, 6) * Pluck(time - 0.05f, 0.05f, 0.3f));
    });
}

SharedClip Rush(float hertz) {
    // Seeding by pitch gives each rush its own noise, so the variants are not one recording
    // retuned.
    Noise noise(static_cast<std::uint64_t>(hertz));
    Filter air;
    return OneShot(0.9f, 0.6f, [&](float time) {
        // The drop in pitch of a car going by: for 380 the band slides from 646 to 228 Hz between
        // 0.05 and 0.4 s.
        const float falling = Lerp(hertz * 1.7f, hertz * 0.6f, SmoothStep(0.05f, 0.4f, time));
        return air.BandPass(noise(), falling, 1.1f) * SmoothStep(0, 0.14f, time) * Pluck(time, 0.14f, 0.17f);
    });
}

SharedClip Beep(float hertz, float seconds) {
    return OneShot(seconds, 0.35f, [&](float time) {
        return (Sine(hertz, time) + 0.2f * Sine(2 * hertz, time)) * Pluck(time, 0.006f, seconds / 2);
    });
}

}  // namespace

// The array is in the order of EngineKind, which indexes it, so a new kind needs its entry in the
// same place; at() throws for a value beyond the end. The first call makes the loops of all three
// engines, whichever is asked for.
const EngineLoops& Engine(EngineKind kind) {
    static const std::array loops{EngineLoopsOf({{1, 0.8f, 0.95f, 0.7f}, 135}),
                                  EngineLoopsOf({{1, 0.85f, 0.7f, 0.95f, 0.8f, 0.75f}, 150}),
                                  EngineLoopsOf({{1, 0.5f, 0.9f, 1, 0.45f, 0.85f, 0.5f, 0.6f}, 105})};
    return loops.at(static_cast<std::size_t>(kind));
}

SharedClip Squeal() {
    static const SharedClip clip =
        Loop(1.5f, 0.45f, [noise = Noise(), low = Filter(), high = Filter(), grit = Filter()](float time) mutable {
            // Wanders between 820 and 940 Hz. The wobbles make 9 and 21 whole turns in 1.5 s, so
            // they meet themselves where the loop closes; a new rate or length should keep that.
            const float hertz = 880 + 35 * Sine(6, time) + 25 * Sine(14, time);
            return low.BandPass(noise(), hertz, 45) + 0.4f * high.BandPass(noise(), hertz * 2.03f, 50) +
                   0.05f * grit.BandPass(noise(), 600, 1);
        });
    return clip;
}

SharedClip Wind() {
    static const SharedClip clip =
        Loop(2, 0.5f, [noise = Noise(), air = Filter(), road = Filter()](float time) mutable {
            return air.LowPass(noise(), 650 + 120 * Sine(1, time)) + 2 * road.LowPass(noise(), 110);
        });
    return clip;
}

SharedClip Nitro() {
    static const SharedClip clip =
        Loop(1, 0.5f, [noise = Noise(), jet = Filter(), roar = Filter()](float time) mutable {
            return 0.5f * jet.BandPass(noise(), 2800, 1.2f) +
                   3 * roar.LowPass(noise(), 220) * (1 + 0.3f * Sine(31, time));
        });
    return clip;
}

SharedClip Scrape() {
    static const SharedClip clip =
        Loop(1, 0.5f, [noise = Noise(), grind = Filter(), ring = Filter()](float time) mutable {
            // Two rates multiplied make an uneven shudder, between 0.5 and 1.5 times the level.
            const float judder = 1 + 0.5f * Sine(23, time) * Sine(7, time);
            return (grind.BandPass(noise(), 900, 1.5f) + 1.5f * ring.BandPass(noise(), 2900, 14)) * judder;
        });
    return clip;
}

SharedClip Horn() {
    static const SharedClip clip = Loop(0.5f, 0.5f, [bell = Filter()](float time) mutable {
        // The + 1 makes each tone lopsided and so richer in harmonics, and subtracting one tone
        // from the other cancels the offset it brings. Both pitches fit the half second in whole
        // cycles, 205 and 256.
        return bell.LowPass(std::tanh(4 * Sine(410, time) + 1) - std::tanh(4 * Sine(512, time) + 1), 2400, 2);
    });
    return clip;
}

SharedClip Bump() {
    static const SharedClip clip = Impact(0.35f, 0);
    return clip;
}

SharedClip Crash() {
    static const SharedClip clip = Impact(1.2f, 1);
    return clip;
}

const std::vector<SharedClip>& Passing() {
    static const std::vector clips{Rush(380), Rush(520), Rush(700)};
    return clips;
}

SharedClip CountdownPip() {
    static const SharedClip clip = Beep(587, 0.25f);
    return clip;
}

SharedClip StartTone() {
    // About an octave above the countdown pip, 1175 against 587 Hz, and longer.
    static const SharedClip clip = Beep(1175, 0.7f);
    return clip;
}

}  // namespace oncoming::CarSounds
