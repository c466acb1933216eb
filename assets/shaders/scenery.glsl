// The vertex stage and the lighting of surfaces that are lit at their vertices.
// With _WORLD_UV the texture lies on the ground plan, once every _Tiling metres. With _LAMPLIGHT, _LampMap adds the
// light of street lamps; it covers _LampArea metres round the origin. _SHEEN adds the glare of a low sun.
#include "lighting.glsl"
#include "shadows.glsl"

uniform vec4 _Color;
uniform sampler2D _MainTex;
uniform float _Tiling;

VARYING vec4 vLight;  // In w, the opacity.
#ifdef TEXTURED
VARYING vec4 vUv;
VARYING vec4 vHaze;  // In w, the share of a surface's light that gets through.
#endif
#ifdef SHADOWED
VARYING vec3 vSun;
#endif
#ifdef _LAMPLIGHT
uniform sampler2D _LampMap;
uniform float _LampArea;
VARYING vec2 vLampUv;
VARYING vec3 vAlbedo;
#endif

#ifdef VERTEX
uniform float _Opaque;

void main() {
    vec3 world = WorldPosition();
    vec3 normal = WorldNormal();
    gl_Position = _WorldToClip * vec4(world, 1.0);
    PassShadow(world, normal);

    vec4 fog = FogAt(world);
    vec3 albedo = Linear(aColor.rgb * iTint.rgb * _Color.rgb) * (1.0 - fog.a);
    vec3 sun = albedo * _SunLight * Saturate(dot(normal, _SunDirection));
    vLight = vec4(albedo * Ambient(normal), max(aColor.a * _Color.a, _Opaque) * iTint.a);
#ifdef _VERTEX_SURFACE
    vLight.rgb += albedo * aUv.w;
#endif
#ifdef _LAMPLIGHT
    vLampUv = world.xz / _LampArea + 0.5;
    vAlbedo = albedo;
#endif
#ifdef SHADOWED
    vSun = sun;
#else
    vLight.rgb += sun;
#endif
#ifdef TEXTURED
    vHaze = vec4(fog.rgb * fog.a, 1.0 - fog.a);
#ifdef _SHEEN
    vec3 toEye = normalize(_Eye - world);
    float grazing = 1.0 - Saturate(toEye.y);
    float glare = pow(Saturate(dot(reflect(-toEye, normal), _SunDirection)), 10.0);
    vHaze.rgb += (fog.rgb * 0.05 + _SunLight * glare * 0.1) * pow(grazing, 6.0) * vHaze.w;
#endif
#ifdef _WORLD_UV
    vUv = vec4(world.xz / _Tiling, aUv.zw);
#else
    vUv = aUv;
#endif
#else
    vLight.rgb += fog.rgb * fog.a;
#endif
}
#else
// What a surface of this linear colour sends to the eye.
vec3 Shade(vec3 albedo) {
    vec3 light = vLight.rgb;
#ifdef SHADOWED
    light += vSun * SunShadow();
#endif
#ifdef _LAMPLIGHT
    light += vAlbedo * Linear(texture(_LampMap, vLampUv).rgb) * 4.0;
#endif
#ifdef TEXTURED
    light = light * albedo + vHaze.rgb;
#endif
    return light;
}
#endif
