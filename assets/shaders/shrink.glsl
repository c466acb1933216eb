// Averages four by four pixels, and keeps what is brighter than _Threshold.
#include "screen_pass.glsl"

#ifdef FRAGMENT
uniform vec2 _Texel;
uniform vec2 _Threshold;  // The brightness at which a pixel starts to count, and at which it counts whole.

vec3 Bright(vec2 offset) {
    vec3 color = texture(_MainTex, vUv + offset * _Texel).rgb;
    float share = Saturate((max(color.r, max(color.g, color.b)) - _Threshold.x) / (_Threshold.y - _Threshold.x));
    return color * share * share;
}

void main() {
    vec3 sum = Bright(vec2(-1.0, -1.0)) + Bright(vec2(1.0, -1.0)) + Bright(vec2(-1.0, 1.0)) + Bright(vec2(1.0, 1.0));
    fragColor = vec4(sum * 0.25, 1.0);
}
#endif
