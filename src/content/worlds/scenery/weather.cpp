/*
 * Turns a Weather into one object that carries the atmosphere, fog, bloom and colour grade. The
 * clouds, reflections and grade are computed as soon as AddWeather is called, and the function it
 * adds only hands the results to components. The reflections come from a rough painting of sky and
 * skyline, not from the scene's meshes.
 */
#include "content/worlds/scenery/weather.h"

#include "content/worlds/scenery/noise.h"
#include "engine/render/post_processing.h"
#include "game/race/visuals/change_scene_lut.h"
#include "game/race/visuals/post_processing_controller.h"
#include "game/race/visuals/zell_skybox_fog_controller.h"

namespace oncoming {
namespace {

/// Above this height, in metres, the fog is at its thinnest.
constexpr float kTopOfHaze = 140;

TexturePtr MakeClouds(float cover, Vec3 toSun) {
    const Vec2 sunward = Normalized(Plan(toSun)) * 0.012f;
    const auto density = [cover](Vec2 uv, int octaves) {
        return TilingNoise(uv, Size2(4), octaves, 2) + cover - 0.65f;
    };
    Picture clouds = Picture::Generate(Size2(512), [&](Vec2 uv) {
        const float here = density(uv, 6);
        // At a cover of 0.4 this cuts off noise below 0.15, which saves the second lookup. Red
        // stays 0 up to a noise of 0.25, so the band between has its shade worked out before the
        // cloud begins to show.
        if (here < -0.1f) return Color{0, 1, 0};
        // Red is how much cloud there is and green how bright it is. Green rises where the cloud
        // thins towards the sun and falls where it is thick.
        return Color{SmoothStep(0, 0.42f, here), 0.85f + (here - density(uv + sunward, 3)) * 1.7f - here * 0.75f, 0};
    });
    return MakeTexture(std::move(clouds), kTiledSceneryTexture);
}

Vec3 Surroundings(const Weather& weather, Vec3 direction) {
    // Without the clamp, the even power below would put a second glow opposite the sun.
    const float sunward = std::max(glm::dot(direction, Normalized(weather.lighting.toSun)), 0.0f);
    Vec3 sky = Lerp(weather.sky.zenith.Value(), weather.sky.horizon.Value() * 1.5f, std::pow(1 - direction.y, 3.0f));
    sky += weather.sky.sunGlow.Value() * std::pow(sunward, 8.0f);
    const float cloud = SmoothStep(0.1f, 0.6f, Noise(direction * Vec3(2, 7, 2), 2));
    sky = Lerp(sky, weather.sky.cloudLight.Value() * 1.4f, cloud * 0.6f);

    const float skylineTop = 0.07f + 0.06f * Noise(Plan(direction) * 2.5f, 3);
    const Vec3 land = Lerp(weather.skyline.Value(), weather.lighting.fromSky.Value() * 0.22f, -direction.y * 9);
    // The skyline's height varies with the compass direction, and land gives way to sky over 0.03
    // of direction.y around it.
    return Lerp(land, sky, SmoothStep(-0.015f, 0.015f, direction.y - skylineTop));
}

TexturePtr MakeGrade(const Weather& weather) {
    return MakeColorTable([&](float grey) {
        const Vec3 tint = Lerp(weather.shadowTint, weather.highlightTint, SmoothStep(0.25f, 0.75f, grey));
        // The factor 4 * grey * (1 - grey) is 0 at black and white and 1 at mid grey, so the ends
        // keep their colour. A grey of 0.25 gets 0.75 of the shadow tint.
        const Vec3 graded = grey + tint * 4.0f * grey * (1 - grey);
        return Color{graded.r, graded.g, graded.b};
    });
}

}  // namespace

void AddWeather(Scenery& scenery, Weather weather) {
    weather.sky.clouds = MakeClouds(weather.cloudCover, weather.lighting.toSun);
    weather.lighting.reflections = MakeReflectionMap(256, [&](Vec3 way) { return Surroundings(weather, way); });
    scenery.Add("Weather", [weather, grade = MakeGrade(weather)](Object& object) {
        auto& atmosphere = object.Add<Atmosphere>();
        atmosphere.lighting = weather.lighting;
        atmosphere.sky = weather.sky;
        auto& fog = object.Add<ZellSkyboxFogController>();
        fog.FogStart = weather.fogRange.x;
        fog.FogEnd = weather.fogRange.y;
        fog.FogMinHeight = kTopOfHaze;
        object.Add<MobileBloomFeature>().settings = weather.bloom;
        object.Add<ChangeSceneLUT>().sceneLUT = grade;
        object.Add<PostProcessingController>();
    });
}

}  // namespace oncoming
