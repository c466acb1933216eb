// Colours shown as they are: sprites, text, particles, decals.
#include "lighting.glsl"

uniform vec4 _Color;
uniform sampler2D _MainTex;

VARYING vec2 vUv;
VARYING vec4 vColor;

#ifdef VERTEX
void main() {
    vec3 world = WorldPosition();
    vUv = aUv.xy;
    vColor = aColor * iTint * _Color;
#ifdef _FOG
    vColor.a *= 1.0 - FogAt(world).a;
#endif
    vColor.rgb *= vColor.a;
    gl_Position = _WorldToClip * vec4(world, 1.0);
}
#else
void main() {
#if defined(_DISTANCE_FIELD)
    float field = texture(_MainTex, vUv).a;
    fragColor = vColor * Saturate((field - 0.5) / max(length(vec2(dFdx(field), dFdy(field))), 1e-4) + 0.5);
#elif defined(TEXTURED)
    fragColor = vColor * texture(_MainTex, vUv);
#else
    fragColor = vColor;
#endif
}
#endif
