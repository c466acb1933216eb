// The interface, in pixels of the screen.
#include "common.glsl"

uniform vec2 _ScreenSize;
uniform sampler2D _MainTex;

VARYING vec2 vUv;
VARYING vec4 vColor;

#ifdef VERTEX
void main() {
    vUv = aUv.xy;
    vColor = vec4(aColor.rgb * aColor.a, aColor.a);
    gl_Position = vec4(aPosition.xy / _ScreenSize * 2.0 - 1.0, 0.0, 1.0);
}
#else
uniform sampler2D _Backdrop;
uniform vec4 _Clip;  // Its centre and half its size.
uniform float _ClipRadius;

void main() {
    vec4 texel = texture(_MainTex, vUv);
#if defined(DISTANCE_FIELD)
    texel = vec4(Saturate((texel.a - 0.5) / max(length(vec2(dFdx(texel.a), dFdy(texel.a))), 1e-4) + 0.5));
#elif defined(BLUR)
    texel = vec4(texture(_Backdrop, gl_FragCoord.xy / _ScreenSize).rgb, 1.0) * texel.a;
#endif
#ifdef ROUND_CLIP
    vec2 intoCorner = max(abs(gl_FragCoord.xy - _Clip.xy) - _Clip.zw + _ClipRadius, 0.0);
    texel *= Saturate(_ClipRadius - length(intoCorner) + 0.5);
#endif
    fragColor = vColor * texel;
}
#endif
