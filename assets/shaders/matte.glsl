// Scenery without reflections. With _GLOW_MAP, _GlowMap shines by _Emission, as lit windows do.
#include "scenery.glsl"

#ifdef FRAGMENT
uniform sampler2D _GlowMap;
uniform float _Emission;

void main() {
#ifdef TEXTURED
    vec3 light = Shade(Linear(texture(_MainTex, vUv.xy).rgb));
#ifdef _GLOW_MAP
    light += Linear(texture(_GlowMap, vUv.xy).rgb) * (_Emission * vHaze.w);
#endif
#else
    vec3 light = Shade(vec3(1.0));
#endif
    fragColor = vec4(Display(light), 1.0) * vLight.a;
}
#endif
