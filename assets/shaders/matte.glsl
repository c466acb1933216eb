// Scenery without reflections. With _GLOW_MAP, _GlowMap shines by _Emission, as lit windows do.
// With _PAINT_MAP, _PaintMap is laid over _MainTex by the second texture coordinate.
#include "scenery.glsl"

#ifdef FRAGMENT
uniform sampler2D _GlowMap;
uniform sampler2D _PaintMap;
uniform float _Emission;

void main() {
#ifdef TEXTURED
    vec3 color = texture(_MainTex, vUv.xy).rgb;
#ifdef _PAINT_MAP
    color *= texture(_PaintMap, vUv.zw).rgb;
#endif
    vec3 light = Shade(Linear(color));
#ifdef _GLOW_MAP
    light += Linear(texture(_GlowMap, vUv.xy).rgb) * (_Emission * vHaze.w);
#endif
#else
    vec3 light = Shade(vec3(1.0));
#endif
    fragColor = vec4(Display(light), 1.0) * vLight.a;
}
#endif
