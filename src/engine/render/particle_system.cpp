/*
 * Moves a pool of particles on each frame and draws them as one mesh of quads turned to the
 * viewer. `LateUpdate` ages and removes particles before it emits new ones, so the dead make room
 * under the capacity. `Emit` and `Submit` must agree on the space: with `worldSpace` particles are
 * placed in the world at birth, and otherwise the object's matrix carries them when they are
 * drawn.
 */
#include "engine/render/particle_system.h"

#include "engine/base/run.h"
#include "engine/base/time.h"

namespace oncoming {
namespace {

/// Each run draws the same effects.
PerRun<std::uint64_t, RunLevel::Engine> nextSeed{1};

}  // namespace

ParticleSystem::ParticleSystem() : random_(nextSeed++) { material = Material::Unlit(kWhite, SoftDotTexture()); }

void ParticleSystem::Emit(int count) {
    const auto pick = [this](Vec2 range) { return random_.Range(range.x, range.y); };
    const Vec3 origin = settings.worldSpace ? GetObject().Position() : Vec3();
    const Quat facing = settings.worldSpace ? GetObject().Rotation() : Quat();
    for (; count > 0 && particles_.size() < settings.capacity; --count) {
        const Quat spoke = facing * AngleAxis(pick({0, 360}), kForward);
        // The root spreads directions about evenly over the cone instead of crowding its axis: a
        // draw of 0.25 gives half the spread.
        const Vec3 direction = spoke * AngleAxis(settings.spread * std::sqrt(random_.Value()), kUp) * kForward;
        particles_.push_back({.position = origin + spoke * kRight * pick(settings.radius),
                              .velocity = inheritedVelocity + direction * pick(settings.speed),
                              .size = pick(settings.size),
                              .roll = pick({0, 2 * kPi}),
                              .lifetime = pick(settings.lifetime)});
    }
}

void ParticleSystem::LateUpdate() {
    const float seconds = Time::DeltaTime();
    const float speedKept = 1 - Approach(settings.drag, seconds);
    for (Particle& particle : particles_) {
        particle.age += seconds;
        particle.velocity = particle.velocity * speedKept + settings.acceleration * seconds;
        particle.position += particle.velocity * seconds;
    }
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });

    if (!playing_ || !(emissionRate > 0)) return;
    // Fractions carry over: at 10 a second and 0.016 seconds a frame, 0.16 is owed each time, so
    // the seventh frame emits one and keeps 0.12. Particles refused for lack of capacity are not
    // owed later.
    owed_ += emissionRate * seconds;
    Emit(Truncate(owed_));
    owed_ -= std::floor(owed_);
}

void ParticleSystem::Submit(const View& view, DrawList& list) {
    if (particles_.empty()) return;
    const Mat4 toWorld = settings.worldSpace ? Mat4(1) : GetObject().WorldMatrix();
    MeshData quads;
    for (const Particle& particle : particles_) {
        const float life = InverseLerp(0, particle.lifetime, particle.age);
        const float half = particle.size * Lerp(1.0f, settings.growth, life) / 2;
        const Vec3 center = toWorld * Vec4(particle.position, 1);
        Vec3 x = (view.right * std::cos(particle.roll) + view.up * std::sin(particle.roll)) * half;
        Vec3 y = glm::cross(view.forward, x);
        if (settings.stretch > 0) {
            const Vec3 path = toWorld * Vec4(particle.velocity * settings.stretch, 0);
            // The streak is as long as the path plus one size: speed 10, stretch 0.1 and size 0.5
            // without growth make it 1.5 long. Its width lies across both the path and the line of
            // sight.
            y = path / 2.0f + Normalized(path) * half;
            x = Normalized(glm::cross(path, center - view.eye)) * half;
        }
        Color color = Lerp(settings.startColor, settings.endColor, life);
        // A `fadeIn` of 0 fails this test for a life of 0 or more, so it is not divided by.
        if (life < settings.fadeIn) color.a *= life / settings.fadeIn;

        const auto v = static_cast<std::uint32_t>(quads.positions.size());
        quads.positions.insert(quads.positions.end(), {center - x - y, center - x + y, center + x + y, center + x - y});
        quads.uv.insert(quads.uv.end(), {{0, 0}, {0, 1}, {1, 1}, {1, 0}});
        quads.colors.insert(quads.colors.end(), 4, color);
        quads.indices.insert(quads.indices.end(), {v, v + 1, v + 2, v, v + 2, v + 3});
    }
    mesh_.Set(std::move(quads));
    // The corners are already in world space, hence the identity matrix.
    SubmitMesh(mesh_, Mat4(1), view, list);
}

const TexturePtr& SoftDotTexture() {
    static const TexturePtr dot = MakeTexture(Picture::Generate({64, 64}, [](Vec2 uv) {
        const float nearness = SmoothStep(0.5f, 0, glm::distance(uv, Vec2(0.5f)));
        return kWhite.WithAlpha(nearness * std::sqrt(nearness));
    }));
    return dot;
}

}  // namespace oncoming
