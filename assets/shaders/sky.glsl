// The sky behind everything, with the sun. _MainTex is a layer of cloud: cover in red, sunlit edges in green.
#include "lighting.glsl"

uniform mat4 _ClipToDirection;
uniform sampler2D _MainTex;
uniform vec3 _CloudLight;
uniform vec3 _CloudShade;

VARYING vec3 vDirection;

#ifdef VERTEX
void main() {
    gl_Position = vec4(aPosition.xy, 1.0, 1.0);
    vDirection = (_ClipToDirection * gl_Position).xyz;
}
#else
void main() {
    vec3 direction = normalize(vDirection);
    float offSun = 1.0 - dot(direction, _SunDirection);
    vec3 light = Sky(direction) + _SunLight * (Saturate(3.0 - offSun * 9000.0) * 4.0 + 0.0004 / (offSun + 0.0008));
#ifdef TEXTURED
    vec2 cloud = texture(_MainTex, direction.xz * 0.17 / (abs(direction.y) + 0.14) + _Time * 0.0008).rg;
    vec3 cloudLight = mix(_CloudShade, _CloudLight, cloud.g) + _SunGlow * (0.02 / (offSun + 0.04));
    light = mix(light, cloudLight, cloud.r * Saturate(direction.y * 7.0 - 0.15));
#endif
    fragColor = vec4(Display(light), 1.0);
}
#endif
