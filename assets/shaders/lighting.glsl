// The scene's light, and the way from light to the screen. Everything here is linear; sunlit white is about 1.
#include "common.glsl"

uniform vec3 _SunDirection;  // Toward the sun.
uniform vec3 _SunLight;
uniform vec3 _SkyLight;
uniform vec3 _GroundLight;
uniform vec3 _Zenith;
uniform vec3 _Horizon;
uniform vec3 _SunGlow;
uniform vec2 _SunInfluence;  // The glow's strength, and how tightly it hugs the sun.
uniform vec2 _SkyFogDepthStartEnd;
uniform vec2 _SkyFogHeightMinMax;  // The heights at which the fog is thinnest and thickest.
uniform float _Fog;
uniform float _FogReach;
uniform float _Tonemapping;
uniform mat4 _Grade;  // For each channel, a cubic.

vec3 Ambient(vec3 normal) { return mix(_GroundLight, _SkyLight, normal.y * 0.5 + 0.5); }

vec3 Sky(vec3 direction) {
    float low = 1.0 - Saturate(direction.y);
    low *= low;
    low *= low;
    float sunward = dot(direction, _SunDirection) * 0.5 + 0.5;
    float glow = sunward / (1.0 + 8.0 * _SunInfluence.y * (1.0 - sunward));
    vec3 clear = mix(_Zenith, _Horizon, low * low * 0.6 + low * 0.4);
    return mix(clear, _SunGlow, Saturate(_SunInfluence.x * glow * glow * 0.5 + _SunInfluence.x * glow * low * 3.0));
}

// The colour that a point fades into, and how far it has faded.
vec4 FogAt(vec3 world) {
    float range = distance(world, _Eye);
    vec2 startEnd = _SkyFogDepthStartEnd * _FogReach;
    float depth = Saturate((range - startEnd.x) / (startEnd.y - startEnd.x));
    float thin = Saturate((world.y - _SkyFogHeightMinMax.y) / (_SkyFogHeightMinMax.x - _SkyFogHeightMinMax.y));
    // With the fog switched off, only the farthest things fade, which still hides where the world ends.
    float amount = mix(Saturate(depth * 4.0 - 3.0), depth * mix(1.6 - 0.6 * depth, 0.6 + 0.4 * depth, thin), _Fog);
    return vec4(Sky((world - _Eye) / range), amount);
}

vec3 Display(vec3 light) {
    vec3 filmic = light * (1.6 * light + 0.04) / (light * (1.56 * light + 0.48) + 0.14);
    vec3 shown = sqrt(clamp(mix(light, filmic, _Tonemapping), 0.0, 1.0));
    return ((_Grade[3].rgb * shown + _Grade[2].rgb) * shown + _Grade[1].rgb) * shown + _Grade[0].rgb;
}
