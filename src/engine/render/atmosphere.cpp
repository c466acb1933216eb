/*
 * Keeps the enabled atmospheres in the order of enabling and turns the last of them into global
 * shader properties. `OnEnable` and `OnDisable` maintain the list, and `Publish` and `Reflections`
 * read its end through `Current`, with defaults when it is empty. `ResetFog` sets the fog's reach
 * apart from that, so `Publish` leaves those three properties as they are.
 */
#include "engine/render/atmosphere.h"

#include "engine/render/quality.h"
#include "engine/render/shader_properties.h"

namespace oncoming {
namespace {

// Light is divided by this before it is stored as a square root: 8 becomes 1, and 2 becomes 0.5. A
// reader squares the value and multiplies it by 8.
constexpr float kBrightestReflection = 8;

std::vector<Atmosphere*> liveAtmospheres;

const TexturePtr& PlainReflections() {
    // Made on first use and shared from then on.
    static const TexturePtr map = MakeReflectionMap(128, [](Vec3 direction) {
        const Vec3 sky = Lerp(Vec3(1.2f), Vec3(0.4f, 0.55f, 0.8f), direction.y * 2);
        return Lerp(Vec3(0.08f), sky, SmoothStep(-0.03f, 0.03f, direction.y));
    });
    return map;
}

}  // namespace

Atmosphere* Atmosphere::Current() { return liveAtmospheres.empty() ? nullptr : liveAtmospheres.back(); }

const TexturePtr& Atmosphere::Reflections() {
    return Current() && Current()->lighting.reflections ? Current()->lighting.reflections : PlainReflections();
}

void Atmosphere::Publish() {
    const Atmosphere* current = Current();
    const Lighting lighting = current ? current->lighting : Lighting();
    const Sky sky = current ? current->sky.value_or(Sky()) : Sky();
    ShaderProperties& globals = ShaderProperties::Globals();
    const std::pair<const char*, Light> lights[] = {
        {"_SunLight", lighting.sun},     {"_SkyLight", lighting.fromSky}, {"_GroundLight", lighting.fromGround},
        {"_Zenith", sky.zenith},         {"_Horizon", sky.horizon},       {"_SunGlow", sky.sunGlow},
        {"_CloudLight", sky.cloudLight}, {"_CloudShade", sky.cloudShade},
    };
    for (const auto& [name, light] : lights) globals.SetVector(name, Vec4(light.Value(), 0));
    globals.SetVector("_SunDirection", Vec4(Normalized(lighting.toSun), 0));
    globals.SetTexture("_SkyboxProbe", Reflections());
    globals.SetFloat("_FogReach", Quality::Current().fogReach);
    globals.SetFloat("_Fog", current && Quality::Settings().fog ? 1 : 0);
}

void Atmosphere::ResetFog() {
    ShaderProperties& globals = ShaderProperties::Globals();
    globals.SetVector("_SkyFogDepthStartEnd", {200, 3000, 0, 0});
    globals.SetVector("_SkyFogHeightMinMax", {20, 0, 0, 0});
    globals.SetVector("_SunInfluence", {0.5f, 2, 0, 0});
}

void Atmosphere::OnEnable() { liveAtmospheres.push_back(this); }

// Erases from any place in the list, so disabling the last brings back the one enabled before it.
void Atmosphere::OnDisable() { std::erase(liveAtmospheres, this); }

TexturePtr MakeReflectionMap(int side, const std::function<Vec3(Vec3)>& lightFrom) {
    // An equal-area disc with the zenith in its middle: one read for a shader, and no seam but straight down.
    Picture map = Picture::Generate(Size2(side), [&](Vec2 uv) {
        const Vec2 disc = uv * 2.0f - 1.0f;
        // The picture's corners lie outside the disc. The clamp keeps the root below real and
        // makes them look straight down.
        const float radiusSquared = std::min(glm::dot(disc, disc), 1.0f);
        // With y, this makes a unit vector. At a squared radius of 0.5, y is 0 and the level part
        // has length 1, which is the horizon.
        const Vec2 level = disc * 2.0f * std::sqrt(1 - radiusSquared);
        const Vec3 stored = glm::sqrt(lightFrom({level.x, 1 - 2 * radiusSquared, level.y}) / kBrightestReflection);
        return Color{stored.r, stored.g, stored.b};
    });
    return MakeTexture(std::move(map), {.mipmaps = true});
}

}  // namespace oncoming
