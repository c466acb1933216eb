// Asphalt with two lanes each way. The lines are worked out at each pixel, so that they stay sharp far ahead.
// The first texture coordinate is in metres across and along; the second holds how much of the lane lines shows,
// and of a pedestrian crossing.
#include "scenery.glsl"

#ifdef FRAGMENT
uniform vec2 _Lanes;  // Half the width of the strip in the middle, and a lane's width.
uniform vec4 _MiddleLineColor;

// How much of a pixel `blur` wide is covered by a band.
float Band(float offCenter, float halfWidth, float blur) {
    return clamp((halfWidth - abs(offCenter)) / blur + 0.5, 0.0, min(2.0 * halfWidth / blur, 1.0));
}

void main() {
    vec2 blur = fwidth(vUv.xy) + 1e-4;
    float across = abs(vUv.x) - _Lanes.x;
    float grain = texture(_MainTex, vUv.xy * vec2(0.22, 0.075)).r;

    float dash = mix(Band(fract(vUv.y / 12.5) * 12.5 - 6.0, 2.2, blur.y), 0.35, Saturate(blur.y / 8.0));
    float white = Band(across - _Lanes.y, 0.08, blur.x) * dash + Band(across - 2.0 * _Lanes.y, 0.09, blur.x);
    white = white * vUv.z + Band(fract(vUv.x / 1.2) * 1.2 - 0.6, 0.3, blur.x) * vUv.w;
    float middle = Band(across + _Lanes.x * 0.4, 0.065, blur.x) * vUv.z;

    // Tyres polish two dark tracks into each lane.
    float track = abs(fract(across * 2.0 / _Lanes.y) * 2.0 - 1.0);
    float wear = (1.0 - track * track * (3.0 - 2.0 * track)) * step(across, 2.0 * _Lanes.y) * vUv.z;
    vec3 color = vec3(0.41, 0.415, 0.43) * (1.0 - 0.1 * wear);
    color = mix(mix(color, vec3(1.05), white), _MiddleLineColor.rgb * 1.1, middle);
    fragColor = vec4(Display(Shade(Linear(color * grain))), 1.0);
}
#endif
