// All of a car that is not paint or glass. The second texture coordinate holds the smoothness and the metal.
#include "surface.glsl"

#ifdef FRAGMENT
uniform vec4 _EmissionColor;
uniform float _Emission;

void main() {
    vec3 glow = Linear(_EmissionColor.rgb) * _Emission;
    Output(Shade(Linear(vColor.rgb), Normal(), vUv.z, vUv.w) + glow, 1.0);
}
#endif
