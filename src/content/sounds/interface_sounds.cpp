/*
 * Synthesises the menu sounds and a looping piece of music. Bell is the common voice: clicks,
 * fanfare, bass and melody are all built from it, while Pad holds the chords beneath. The three
 * short sounds are made on first use and kept in local statics; MakeMusic makes a new clip at each
 * call, so its caller has to keep the result. The music is worked out from time alone, with no
 * state between samples.
 */
#include "content/sounds/interface_sounds.h"

#include "engine/audio/synthesis.h"
#include "engine/base/math.h"

namespace oncoming::InterfaceSounds {
namespace {

using namespace Synthesis;

// 100 beats a minute, so a bar lasts 2.4 s and the eight chords 19.2 s.
constexpr float kBeat = 0.6f;  ///< s
constexpr float kBar = 4 * kBeat;

/// Semitones from the A below middle C, the bass note first: A minor, F, C and G with added colour, twice over.
using Chord = std::array<int, 4>;
constexpr std::array<Chord, 8> kChords{{{0, 3, 7, 10},
                                        {-4, 3, 7, 12},
                                        {3, 7, 10, 14},
                                        {-2, 2, 5, 10},
                                        {0, 3, 7, 14},
                                        {-4, 0, 3, 7},
                                        {-7, 0, 3, 8},
                                        {-5, 2, 5, 10}}};
// Places in the chord, one for each eighth note of a bar, so they must stay within 0 to 3.
constexpr std::array kArpeggio{0, 2, 1, 3, 2, 1, 3, 2};

// Equal temperament from 220 Hz: 12 gives 440, -12 gives 110.
float Hertz(int semitones) { return 220 * std::exp2(static_cast<float>(semitones) / 12); }

// Wraps around, so bar 8 is bar 0 again; MakeMusic counts on this for the bar before.
const Chord& ChordOfBar(int bar) { return kChords[static_cast<std::size_t>(bar) % kChords.size()]; }

float Bell(float hertz, float time, float decay) {
    return (Sine(hertz, time) + 0.3f * Sine(2 * hertz, time) * Pluck(time, 0.002f, decay / 2)) *
           Pluck(time, 0.004f, decay);
}

/// Each bar's chord swells in while the one before it dies away.
float Pad(int bar, float time) {
    // The second, slightly sharp sine beats slowly against the first, about 0.9 times a second at
    // 220 Hz.
    constexpr float kDetune = 1.004f;
    // The second step has its edges reversed and falls from 1 to 0 during the beat after the bar,
    // so a chord sounds for 3 s in all.
    const float swell = SmoothStep(0, kBeat, time) * SmoothStep(kBar + kBeat, kBar, time);
    if (swell == 0) return 0;
    float sum = 0;
    for (const int note : ChordOfBar(bar)) sum += Sine(Hertz(note), time) + Sine(Hertz(note) * kDetune, time);
    return sum * swell;
}

/// A note that is struck every `step` seconds, and is silent again by the next.
float Pulse(float hertz, float time, float step) {
    const float since = std::fmod(time, step);
    // The last 15 % of the step fades to zero, which avoids a click when fmod jumps back and the
    // next note begins.
    return Bell(hertz, since, step / 2) * SmoothStep(step, 0.85f * step, since);
}

}  // namespace

const SharedClip& Click() {
    static const SharedClip clip =
        OneShot(0.07f, 0.25f, [](float time) { return Bell(1400, time, 0.012f) + Bell(520, time, 0.02f); });
    return clip;
}

const SharedClip& Swish() {
    constexpr float kSeconds = 0.25f;
    static const SharedClip clip = OneShot(kSeconds, 0.1f, [noise = Noise(), filter = Filter()](float time) mutable {
        return filter.BandPass(noise(), Lerp(500.0f, 2600.0f, time / kSeconds), 2) * Pluck(time, 0.08f, 0.06f);
    });
    return clip;
}

const SharedClip& Fanfare() {
    static const SharedClip clip = OneShot(1.4f, 0.35f, [](float time) {
        float sum = 0;
        // A rising C major chord, C E G C, with the notes 0.09 s apart and left to ring over each
        // other.
        for (float start = 0; const int note : {15, 19, 22, 27}) {
            sum += Bell(Hertz(note), time - start, 0.25f);
            start += 0.09f;
        }
        return sum;
    });
    return clip;
}

SharedClip MakeMusic() {
    return Loop(kBar * kChords.size(), 0.16f, [](float time) {
        constexpr float kEighth = kBeat / 2;
        const int bar = Truncate(time / kBar);
        // Rounding can put the start of the bar a hair after `time`; the max keeps a negative
        // value from reaching the arpeggio index.
        const float inBar = std::max(time - static_cast<float>(bar) * kBar, 0.0f);
        // Adding the number of chords less one steps back a bar without going negative. In bar 0
        // it gives 7, so the loop opens with the last chord dying away and the seam is covered.
        const int barBefore = bar + static_cast<int>(kChords.size()) - 1;
        const Chord& chord = ChordOfBar(bar);
        const int melody = chord[kArpeggio[Truncate(inBar / kEighth) % kArpeggio.size()]];
        // The previous chord is read one bar further on, in its fading part. The bass repeats an
        // octave below on the beat, the melody an octave above on each eighth.
        return 0.11f * (Pad(bar, inBar) + Pad(barBefore, inBar + kBar)) +
               0.7f * Pulse(Hertz(chord[0] - 12), inBar, kBeat) + 0.3f * Pulse(Hertz(melody + 12), inBar, kEighth);
    });
}

}  // namespace oncoming::InterfaceSounds
