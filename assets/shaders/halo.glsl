// The glow round a lamp, on a card.
#include "billboard.glsl"

VARYING vec2 vOffCenter;
VARYING vec3 vColor;

#ifdef VERTEX
void main() {
    vec3 world = CardPosition(CardRight());
    vOffCenter = aUv.xy * 2.0 - 1.0;
    vColor = aColor.rgb * aColor.a * (1.0 - FogAt(world).a);
    gl_Position = _WorldToClip * vec4(world, 1.0);
}
#else
void main() {
    float range = dot(vOffCenter, vOffCenter);
    fragColor = vec4(vColor * (Saturate(1.0 - range) / (1.0 + 28.0 * range)), 0.0);
}
#endif
