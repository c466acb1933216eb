// The vertex stage and the lighting of surfaces that are lit at every pixel. Include it and write a fragment main
// that ends in Output.
#include "lighting.glsl"
#include "shadows.glsl"

uniform vec4 _Color;
uniform sampler2D _MainTex;

VARYING vec4 vWorld;  // In w, the renderer's fade.
VARYING vec3 vNormal;
VARYING vec4 vUv;
VARYING vec4 vColor;  // The vertex colour times the tint, in sRGB; without _Color.
VARYING vec4 vFog;

#ifdef VERTEX
void main() {
    vWorld = vec4(WorldPosition(), iTint.a);
    vNormal = WorldNormal();
    vUv = aUv;
    vColor = vec4(aColor.rgb * iTint.rgb, aColor.a);
    vFog = FogAt(vWorld.xyz);
    gl_Position = _WorldToClip * vec4(vWorld.xyz, 1.0);
    PassShadow(vWorld.xyz, vNormal);
}
#else
uniform sampler2D _SkyboxProbe;
uniform float _Opaque;

vec3 Normal() { return normalize(vNormal); }
vec3 ToEye() { return normalize(_Eye - vWorld.xyz); }

// The light that comes from a direction; see MakeReflectionMap.
vec3 Environment(vec3 direction, float smoothness) {
    vec2 uv = 0.5 + direction.xz * (0.5 * inversesqrt(2.0 * direction.y + 2.001));
    return 8.0 * Linear(textureLod(_SkyboxProbe, uv, (1.0 - smoothness) * 6.5).rgb);
}

// 0 seen head-on and 1 at a grazing angle.
float Grazing(vec3 normal, vec3 toEye) {
    float edge = 1.0 - Saturate(dot(normal, toEye));
    return edge * edge * edge * edge;
}

// The sun's glint, to be multiplied by the reflectance and the sunlight that falls on the surface.
float Highlight(vec3 normal, vec3 toEye, float smoothness) {
    float rough = (1.02 - smoothness) * (1.02 - smoothness);
    float facing = Saturate(dot(normal, normalize(toEye + _SunDirection)));
    float spread = facing * facing * (rough * rough - 1.0) + 1.00001;
    return min(rough * rough / (spread * spread * (rough * 4.0 + 2.0)), 300.0);
}

vec3 Sunlight(vec3 normal) { return _SunLight * (Saturate(dot(normal, _SunDirection)) * SunShadow()); }

// What a surface sends to the eye. The albedo is linear.
vec3 Shade(vec3 albedo, vec3 normal, float smoothness, float metallic) {
    vec3 toEye = ToEye();
    vec3 sun = Sunlight(normal);
    vec3 reflectance = mix(vec3(0.04), albedo, metallic);
    vec3 mirrored = mix(reflectance, vec3(1.0), Grazing(normal, toEye) * smoothness * smoothness);
    return albedo * (1.0 - metallic) * (sun + Ambient(normal)) +
           mirrored * Environment(reflect(-toEye, normal), smoothness) +
           reflectance * sun * Highlight(normal, toEye, smoothness);
}

// `coverage` is how much of what lies behind is hidden; the light is added whole, as a window's reflection is.
void Output(vec3 light, float coverage) {
    fragColor = vec4(Display(mix(light, vFog.rgb * coverage * coverage, vFog.a)), coverage) * vWorld.w;
}
#endif
