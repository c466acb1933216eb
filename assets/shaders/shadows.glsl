// Sun shadows. The vertex stage calls PassShadow once it has set gl_Position.
#include "common.glsl"

#ifdef SHADOWED
uniform mat4 _WorldToShadow;
uniform vec2 _ShadowRange;  // In metres: how far ahead shadows reach, and the size of a texel.
uniform highp sampler2DShadow _ShadowMap;
VARYING vec4 vShadow;
#endif

#ifdef VERTEX
void PassShadow(vec3 world, vec3 normal) {
#ifdef SHADOWED
    vShadow = vec4((_WorldToShadow * vec4(world + normal * _ShadowRange.y * 1.5, 1.0)).xyz,
                   gl_Position.w / _ShadowRange.x);
#endif
}
#else
// 1 in the sun and 0 in shadow.
float SunShadow() {
#ifdef SHADOWED
    vec2 offCenter = abs(vShadow.xy * 2.0 - 1.0);
    float fade = Saturate(max(max(offCenter.x, offCenter.y), vShadow.w) * 5.0 - 4.0);
    return max(texture(_ShadowMap, vShadow.xyz), fade);
#else
    return 1.0;
#endif
}
#endif
