// Takes the scene to the screen in one pass: distortion, smoothed edges or motion blur, bloom and vignette.
#include "screen_pass.glsl"

#ifdef FRAGMENT
uniform vec2 _Texel;
uniform float _Distortion;
uniform float _Vignette;
uniform sampler2D _Bloom;
uniform float _BloomIntensity;
uniform mat4 _Reprojection;  // From this frame's clip space to the last one's, for a point on the road ahead.
uniform float _Smear;
uniform float _Saturation;

vec3 Scene(vec2 uv) { return texture(_MainTex, uv).rgb; }

float Brightness(vec2 uv) { return dot(Scene(uv), vec3(0.3, 0.55, 0.15)); }

// Half a step along the edge that runs through this pixel; zero where there is none.
vec2 AlongEdge(vec2 uv) {
    vec2 rising = _Texel * 0.5;
    vec2 falling = vec2(rising.x, -rising.y);
    float acrossRising = Brightness(uv + rising) - Brightness(uv - rising);
    float acrossFalling = Brightness(uv + falling) - Brightness(uv - falling);
    vec2 along = vec2(acrossFalling - acrossRising, acrossFalling + acrossRising);
    vec2 size = abs(along);
    float strength = max(size.x, size.y);
    float reach = min(0.35 * strength / (min(size.x, size.y) + 0.012), 1.25) * Saturate(strength * 25.0 - 1.0);
    return along * _Texel * (reach / (strength + 1e-4));
}

void main() {
    vec2 offCenter = vUv - 0.5;
    float outward = dot(offCenter, offCenter) * 2.0;
    vec2 uv = 0.5 + offCenter * (1.0 + _Distortion * outward - max(_Distortion, 0.0));

    vec2 along = vec2(0.0);
#ifdef SMOOTH_EDGES
    along = AlongEdge(uv);
#endif
#if defined(MOTION_BLUR)
    vec4 before = _Reprojection * vec4(offCenter * 2.0, 0.0, 1.0);
    // The middle, where the followed car is, stays sharp.
    along += clamp((before.xy / before.w * 0.5 - offCenter) * _Smear, -0.012, 0.012) * Saturate(outward * 3.0 - 0.5);
    vec3 color = (Scene(uv + along) + Scene(uv - along) + Scene(uv + along * 0.33) + Scene(uv - along * 0.33)) * 0.25;
#elif defined(SMOOTH_EDGES)
    vec3 color = (Scene(uv + along) + Scene(uv - along)) * 0.5;
#else
    vec3 color = Scene(uv);
#endif
#ifdef BLOOM
    color += texture(_Bloom, uv).rgb * _BloomIntensity * (1.0 - color);
#endif
#ifdef SATURATION
    color = mix(vec3(dot(color, vec3(0.3, 0.55, 0.15))), color, _Saturation);
#endif
    // Bright things are dimmed less, or the sky would turn grey.
    fragColor = vec4(color * (1.0 - _Vignette * outward * outward * (1.4 - color * 1.2)), 1.0);
}
#endif
