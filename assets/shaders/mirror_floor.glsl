// A polished floor with a ring of light in _Color. _MainTex holds its colours with the light already on them.
#include "common.glsl"

uniform sampler2D _MainTex;
uniform vec4 _Color;
uniform float _RingRadius;  // In texture coordinates, round the middle.
uniform sampler2D _Mirror;
uniform vec3 _MirrorScale;  // From pixels to the mirror's coordinates; z is 0 when there is no mirror.

VARYING vec2 vUv;
VARYING vec3 vWorld;

#ifdef VERTEX
void main() {
    vUv = aUv.xy;
    vWorld = WorldPosition();
    gl_Position = _WorldToClip * vec4(vWorld, 1.0);
}
#else
void main() {
    float grazing = 1.0 - Saturate(normalize(_Eye - vWorld).y);
    vec3 mirrored = texture(_Mirror, gl_FragCoord.xy * _MirrorScale.xy).rgb * _MirrorScale.z;
    vec3 light = Linear(texture(_MainTex, vUv).rgb) + Linear(mirrored) * (0.09 + 0.22 * grazing * grazing);
    float offRing = length(vUv - 0.5) / _RingRadius - 1.0;
    float blur = fwidth(offRing);
    float ring = clamp((0.005 - abs(offRing)) / blur + 0.5, 0.0, min(0.01 / blur, 1.0));
    fragColor = vec4(mix(sqrt(light), _Color.rgb, ring), 1.0);
}
#endif
