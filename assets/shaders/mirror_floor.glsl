// A polished floor. _MainTex holds its colours with the light already on them.
#include "common.glsl"

uniform sampler2D _MainTex;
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
    vec3 light = Linear(texture(_MainTex, vUv).rgb) + Linear(mirrored) * (0.07 + 0.2 * grazing * grazing);
    fragColor = vec4(sqrt(light), 1.0);
}
#endif
