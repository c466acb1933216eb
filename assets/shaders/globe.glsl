// A planet, lit from the viewer's upper left whatever the scene's light, with a rim of air.
// With _AIR it is the glow round the planet, on the far side of a larger ball.
#include "common.glsl"

uniform sampler2D _MainTex;
uniform vec4 _Color;  // The air's.

VARYING vec2 vUv;
VARYING vec3 vNormal;
VARYING vec3 vToEye;

#ifdef VERTEX
void main() {
    vUv = aUv.xy;
    vNormal = WorldNormal();
    vToEye = _Eye - WorldPosition();
    gl_Position = _WorldToClip * vec4(WorldPosition(), 1.0);
}
#else
void main() {
    vec3 normal = normalize(vNormal);
    vec3 toEye = normalize(vToEye);
    float facing = Saturate(dot(normal, toEye));
    vec3 toSun = normalize(toEye + cross(toEye, vec3(0.0, -0.7, 0.0)) + vec3(0.0, 0.55, 0.0));
    float day = smoothstep(-0.25, 0.9, dot(normal, toSun));
#ifdef _AIR
    float thickness = Saturate(facing * 2.1);
    fragColor = vec4(_Color.rgb, 1.0) * thickness * thickness * thickness * 0.7;
#else
    float rim = (1.0 - facing) * (1.0 - facing) * (1.0 - facing);
    vec3 light = Linear(texture(_MainTex, vUv).rgb) * (0.06 + 1.1 * day) + Linear(_Color.rgb) * rim * (0.35 + day);
    fragColor = vec4(sqrt(light), 1.0);
#endif
}
#endif
