/*
 * Plays synthesised clips through the real mixing path and measures the frames that come out:
 * their level, their largest jump from one frame to the next, and their peak. Most checks compare
 * one stretch of sound with another, so they hold whatever the overall level is. Changes of volume
 * are smoothed, which is why a stretch is often thrown away before measuring.
 */
#include "engine/audio/audio_device.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/synthesis.h"
#include "support/hearing_test.h"

namespace oncoming {
namespace {

class Audio : public HearingTest {
protected:
    /// The mean level at each ear, once changes of volume have settled.
    Vec2 Loudness() {
        // The first tenth of a second still holds the glide from the old volume, and would spoil
        // the mean.
        std::ignore = Listen(0.1f);
        const std::vector<Vec2> frames = AudioDevice::Hear(0.1f);
        Vec2 sum;
        for (const Vec2 frame : frames) sum += glm::abs(frame);
        return sum / static_cast<float>(frames.size());
    }

    SharedClip tone = Synthesis::Loop(1, 0.5f, [](float time) { return Synthesis::Sine(440, time); });
    AudioMixer mixer;
    AudioSource& source = Scene::Root().AddChild("Speaker").Add<AudioSource>();
};

TEST_F(Audio, AMixerScalesItsSourcesInDecibels) {
    source.clip = tone;
    source.loop = true;
    source.mixer = &mixer;
    source.Play();
    const float full = Loudness().x;
    ASSERT_GT(full, 0.05f);

    // Decibels to a factor: 10^(-6.02 / 20) is 0.5.
    mixer.volume = -6.02f;
    EXPECT_NEAR(Loudness().x / full, 0.5f, 0.02f);
    // Minus infinity decibels is a factor of 0, which is true silence.
    mixer.volume = -std::numeric_limits<float>::infinity();
    EXPECT_LT(Loudness().x, 1e-4f);
}

TEST_F(Audio, APositionalSoundComesFromItsSideAndFadesWithDistance) {
    Scene::Root().AddChild("Ears").Add<AudioListener>();
    source.positional = true;
    source.GetObject().SetPosition({5, 0, 0});
    source.PlayOneShot(tone);
    const Vec2 near = Loudness();
    // The speaker stands to the right of the ears, and y is the right ear.
    EXPECT_GT(near.y, 2 * near.x);

    source.GetObject().SetPosition({20, 0, 0});
    // From 5 to 20 is four times the distance, and the level falls to a quarter.
    EXPECT_NEAR(Loudness().y / near.y, 0.25f, 0.03f);
    source.GetObject().SetActive(false);
    EXPECT_LT(Loudness().y, 1e-3f);
}

TEST_F(Audio, AClipEndsSoonerAtAHigherPitch) {
    source.clip = tone;
    source.pitch = 2;
    source.Play();
    // At double pitch the one-second clip lasts 0.5 s, between the looks at 0.4 s and 0.7 s.
    Wait(0.4f);
    EXPECT_TRUE(source.IsPlaying());
    Wait(0.3f);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(Audio, NothingClicksWhenASoundStartsStopsOrGoesWithItsScene) {
    // A loop that starts at its loudest, as a clip that is blended at its seam may.
    source.clip = Synthesis::Loop(1, 0.5f, [](float time) { return Synthesis::Sine(440, time + 0.25f / 440); });
    source.loop = true;
    source.Play();
    // Frames may pass before the device first mixes it.
    Step(3);
    const std::vector<Vec2> start = Listen(0.1f);
    const std::vector<Vec2> steady = Listen(0.2f);
    // The steepest step within the steady tone is the yardstick: a click would show as a larger
    // one.
    const float own = LargestStep(steady);
    ASSERT_GT(own, 0.01f);
    EXPECT_LT(std::abs(start[1].x), 1e-3f) << "from silence";
    EXPECT_LT(Level(start, 1, 220), 0.1f * Level(steady, 0, 4410)) << "rises";
    EXPECT_LE(LargestStep(start), 1.1f * own);

    // Each is heard to fade, rather than to stop dead.
    const std::vector<std::pair<const char*, std::function<void()>>> stops{
        {"start again", [&] { source.Play(); }},
        {"stop", [&] { source.Stop(); }},
        {"go with its scene", [&] { source.GetObject().Destroy(); }},
    };
    for (const auto& [name, stop] : stops) {
        // Starting again leaves the source playing, but a stop does not, so the next case may need
        // a fresh start.
        if (!source.IsPlaying()) source.Play();
        const std::vector<Vec2> before = Listen(0.1f);
        stop();
        const std::vector<Vec2> after = Listen(0.1f);
        // Just after the stop, the sound must still have over half of the level that it had just
        // before.
        EXPECT_GT(Level(after, 1, 220), 0.5f * Level(before, -220, 220)) << name;
        EXPECT_LE(LargestStep(after), 1.1f * own) << name;
    }
    EXPECT_LT(Peak(Listen(0.1f)), 1e-4f) << "gone";
}

TEST_F(Audio, TheMixStaysUnderFullScaleAndDoesNotPump) {
    std::vector<AudioSource*> loops;
    for (const float hertz : {220.0f, 330.0f, 495.0f}) {
        AudioSource& loop = Scene::Root().AddChild("Loop").Add<AudioSource>();
        loop.clip = Synthesis::Loop(1, 0.3f, [=](float time) { return Synthesis::Sine(hertz, time); });
        loop.loop = true;
        loop.Play();
        loops.push_back(&loop);
    }
    std::ignore = Listen(0.2f);
    // Three loops that peak at 0.3 add up to at most 0.9, so the gain has no need to drop.
    EXPECT_EQ(AudioDevice::MixGain(), 1) << "there is room for them as they are";

    // A knock that would take the mix well past full scale.
    source.PlayOneShot(Synthesis::OneShot(
        1, 0.9f, [](float time) { return Synthesis::Sine(150, time) * Synthesis::Pluck(time, 0.002f, 0.2f); }));
    std::vector<float> gains;
    std::vector<Vec2> heard;
    for (float time = 0; time < 2.5f; time += kFrame) {
        // Hearing and stepping go by the same length of time, so the sound and the game keep pace.
        const std::vector<Vec2> frame = AudioDevice::Hear(kFrame);
        heard.insert(heard.end(), frame.begin(), frame.end());
        Step();
        gains.push_back(AudioDevice::MixGain());
    }
    EXPECT_LT(Peak(heard), AudioDevice::kCeiling);
    EXPECT_GT(Peak(heard), 0.5f) << "limited, not muted";
    // It holds while the knock rings, rather than following its swell and fall, and comes back up slowly.
    const auto second = static_cast<std::size_t>(1 / kFrame);
    EXPECT_LT(gains.front(), 0.9f);
    // Exactly equal, half a second on: the gain has not begun to recover.
    EXPECT_EQ(gains[second / 2], gains.front());
    // In rising order, so after the first drop the gain never dips again.
    EXPECT_TRUE(std::ranges::is_sorted(gains));
    EXPECT_LT(gains.back() / gains.front(), std::pow(10.0f, 6.0f / 20)) << "back up by no more than 6 dB a second";
}

TEST(Synthesis, ALoopHasNoSeamEvenWhenItsSignalDoesNotRepeat) {
    // Half a second at 100.5 Hz is 50.25 cycles, so the bare signal would end near 1 and start
    // again at 0.
    const SharedClip loop = Synthesis::Loop(0.5f, 1, [](float time) { return Synthesis::Sine(100.5f, time); });
    EXPECT_NEAR(loop->samples.back(), loop->samples.front(), 0.02f);
}

}  // namespace
}  // namespace oncoming
