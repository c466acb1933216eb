#include "engine/audio/audio_device.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/synthesis.h"
#include "support/engine_test.h"

namespace oncoming {
namespace {

class Audio : public EngineTest {
protected:
    /// The mean level at each ear, once changes of volume have settled.
    Vec2 Loudness() {
        Step();
        std::ignore = AudioDevice::Hear(0.05f);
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

    mixer.volume = -6.02f;
    EXPECT_NEAR(Loudness().x / full, 0.5f, 0.02f);
    mixer.volume = -std::numeric_limits<float>::infinity();
    EXPECT_LT(Loudness().x, 1e-4f);
}

TEST_F(Audio, APositionalSoundComesFromItsSideAndFadesWithDistance) {
    Scene::Root().AddChild("Ears").Add<AudioListener>();
    source.positional = true;
    source.GetObject().SetPosition({5, 0, 0});
    source.PlayOneShot(tone);
    const Vec2 near = Loudness();
    EXPECT_GT(near.y, 2 * near.x);

    source.GetObject().SetPosition({20, 0, 0});
    EXPECT_NEAR(Loudness().y / near.y, 0.25f, 0.03f);
    source.GetObject().SetActive(false);
    EXPECT_LT(Loudness().y, 1e-3f);
}

TEST_F(Audio, AClipEndsSoonerAtAHigherPitch) {
    source.clip = tone;
    source.pitch = 2;
    source.Play();
    Wait(0.4f);
    EXPECT_TRUE(source.IsPlaying());
    Wait(0.3f);
    EXPECT_FALSE(source.IsPlaying());
}

TEST(Synthesis, ALoopHasNoSeamEvenWhenItsSignalDoesNotRepeat) {
    const SharedClip loop = Synthesis::Loop(0.5f, 1, [](float time) { return Synthesis::Sine(100.5f, time); });
    EXPECT_NEAR(loop->samples.back(), loop->samples.front(), 0.02f);
}

}  // namespace
}  // namespace oncoming
