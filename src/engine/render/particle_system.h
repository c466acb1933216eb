// Throws small pictures out along its object's z axis: smoke, sparks, flames, speed lines.
#pragma once

#include <vector>

#include "engine/base/random.h"
#include "engine/render/renderer.h"

namespace oncoming {

struct ParticleSettings {
    /// Each pair is the range from which a particle's value is drawn.
    Vec2 lifetime{1, 1};
    Vec2 speed{1, 1};
    Vec2 size{0.5f, 0.5f};
    /// The size at the end of its life, as a multiple of the first.
    float growth = 1;
    Color startColor = kWhite;
    Color endColor = kWhite.WithAlpha(0);
    /// The share of its life over which it fades in.
    float fadeIn = 0;
    /// The most that a direction strays from the axis, in degrees.
    float spread = 15;
    /// They start on a ring round the axis, between these radii.
    Vec2 radius;
    Vec3 acceleration;
    /// The rate a second at which speed is lost.
    float drag = 0;
    /// Above 0, each is drawn as a streak as long as its path over this many seconds.
    float stretch = 0;
    /// False carries the particles along with the object.
    bool worldSpace = true;
    std::size_t capacity = 128;
};

/// Its first material is a soft round dot.
class ParticleSystem : public Renderer {
public:
    ParticleSystem();

    ParticleSettings settings;
    float emissionRate = 10;  ///< A second, while it plays.
    /// Added to each new particle's own, in the particles' space.
    Vec3 inheritedVelocity;

    /// It plays from the start. Once stopped, the particles that there are live out their time.
    void Play() { playing_ = true; }
    void Stop() { playing_ = false; }
    [[nodiscard]] bool IsPlaying() const { return playing_; }
    void Emit(int count);
    void Clear() { particles_.clear(); }
    [[nodiscard]] int ParticleCount() const { return static_cast<int>(particles_.size()); }

protected:
    void LateUpdate() override;
    void OnDisable() override { Clear(); }
    void Submit(const View& view, DrawList& list) override;

private:
    struct Particle {
        Vec3 position;
        Vec3 velocity;
        float size;
        float roll;  ///< Radians.
        float lifetime;
        float age = 0;
    };

    std::vector<Particle> particles_;
    /// Its own, so that effects do not change the course of a race.
    RandomSource random_;
    Mesh mesh_;
    float owed_ = 0;
    bool playing_ = true;
};

/// White, and fading from the middle to the edge.
[[nodiscard]] const TexturePtr& SoftDotTexture();

}  // namespace oncoming
