// Plants painted on cards, shaded as if they were round.
#include "billboard.glsl"

uniform sampler2D _MainTex;

VARYING vec2 vUv;
VARYING vec3 vLight;
VARYING vec3 vHaze;

#ifdef VERTEX
void main() {
    vec3 right = CardRight();
    vec3 world = CardPosition(right);
    vec3 facing = vec3(right.z, 0.0, -right.x);
    float sunward = dot(right * sign(aUv.z) * 0.62 + facing * 0.36, _SunDirection) + 0.55;
    vec4 fog = FogAt(world);
    vUv = aUv.xy;
    vLight = Linear(aColor.rgb) * (_SkyLight + _SunLight * max(sunward, 0.1) * 0.62) * (1.0 - fog.a);
    vHaze = fog.rgb * fog.a;
    gl_Position = _WorldToClip * vec4(world, 1.0);
}
#else
void main() {
    vec4 texel = texture(_MainTex, vUv);
    if (texel.a < 0.45) discard;
#ifdef SHADOW_PASS
    fragColor = vec4(0.0);
#else
    fragColor = vec4(Display(Linear(texel.rgb / texel.a) * vLight + vHaze), 1.0);
#endif
}
#endif
