// The standard surface: paint, metal, rubber, glass and lamps.
#include "surface.glsl"

#ifdef FRAGMENT
uniform float _Smoothness;
uniform float _Metallic;
uniform vec4 _EmissionColor;
uniform float _Emission;

void main() {
    vec4 color = vColor * _Color;
    float coverage = max(color.a, _Opaque);
    color.rgb *= coverage;
#ifdef TEXTURED
    vec4 texel = texture(_MainTex, vUv.xy);
    color.rgb *= texel.rgb;
    coverage = max(coverage * texel.a, _Opaque);
#endif
    vec3 albedo = Linear(color.rgb);
    vec3 glow = Linear(_EmissionColor.rgb) * _Emission;
#ifdef _VERTEX_SURFACE
    float smoothness = vUv.z;
    glow += albedo * vUv.w;
#else
    float smoothness = _Smoothness;
#endif
    Output(Shade(albedo, Normal(), smoothness, _Metallic) + glow, coverage);
}
#endif
