// A scene's sun, ambient light, sky, fog and reflections.
#pragma once

#include <functional>

#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace oncoming {

/// A colour and how strong it is; sunlit white is about 1.
struct Light {
    Color color = kWhite;
    float strength = 1;

    /// Linear, as the shaders reckon it.
    [[nodiscard]] Vec3 Value() const {
        return Vec3(color.r * color.r, color.g * color.g, color.b * color.b) * strength;
    }
};

struct Lighting {
    Vec3 toSun{-0.4f, 0.75f, -0.5f};
    Light sun{Color::Hex(0xFFF6E8), 1.1f};
    /// The ambient light on faces that look up, and down.
    Light fromSky{Color::Hex(0xC4D6F2), 0.45f};
    Light fromGround{Color::Hex(0xA89C8C), 0.3f};
    /// From `MakeReflectionMap`; null is a plain bright sky over dark ground.
    TexturePtr reflections;
    /// How far ahead of the camera sun shadows reach, in metres; 0 is none.
    float shadowReach = 0;
};

/// Fog takes the colour of the sky behind it.
struct Sky {
    Light zenith{Color::Hex(0x4A80D0), 0.7f};
    Light horizon{Color::Hex(0xD0DCE8), 0.8f};
    Light sunGlow{Color::Hex(0xFFD8A0), 1};
    /// Tiles, with the cover in red and the share of `cloudLight` in green.
    TexturePtr clouds;
    Light cloudLight;
    Light cloudShade{Color::Hex(0xB0B8C8), 0.7f};
};

/// The one enabled last is in force. The fog's reach is in the global shader properties "_SkyFogDepthStartEnd",
/// "_SkyFogHeightMinMax" and "_SunInfluence", which every scene load resets.
class Atmosphere : public Component {
public:
    /// Null in a scene without one, which is lit by a default `Lighting`.
    [[nodiscard]] static Atmosphere* Current();
    /// The reflection map in force.
    [[nodiscard]] static const TexturePtr& Reflections();

    Lighting lighting;
    std::optional<Sky> sky;
    /// Films the scene mirrored in the level of this object, for shaders to read as "_Mirror".
    bool mirrorFloor = false;

    /// For the renderer: set the global shader properties.
    static void Publish();
    static void ResetFog();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// The surroundings as shiny things reflect them. `lightFrom` gives the linear light, up to 8, from a unit direction.
/// Any thread may call this.
[[nodiscard]] TexturePtr MakeReflectionMap(int side, const std::function<Vec3(Vec3 direction)>& lightFrom);

}  // namespace oncoming
