// Scenery, lit at its vertices. With _WORLD_UV the texture lies on the ground plan, once every _Tiling metres.
#include "lighting.glsl"
#include "shadows.glsl"

uniform vec4 _Color;
uniform sampler2D _MainTex;
uniform float _Tiling;

VARYING vec4 vLight;  // In w, the opacity.
#ifdef TEXTURED
VARYING vec2 vUv;
VARYING vec3 vHaze;
#endif
#ifdef SHADOWED
VARYING vec3 vSun;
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
#ifdef SHADOWED
    vSun = sun;
#else
    vLight.rgb += sun;
#endif
#ifdef TEXTURED
    vHaze = fog.rgb * fog.a;
#ifdef _WORLD_UV
    vUv = world.xz / _Tiling;
#else
    vUv = aUv.xy;
#endif
#else
    vLight.rgb += fog.rgb * fog.a;
#endif
}
#else
void main() {
    vec3 light = vLight.rgb;
#ifdef SHADOWED
    light += vSun * SunShadow();
#endif
#ifdef TEXTURED
    light = light * Linear(texture(_MainTex, vUv).rgb) + vHaze;
#endif
    fragColor = vec4(Display(light), 1.0) * vLight.a;
}
#endif
