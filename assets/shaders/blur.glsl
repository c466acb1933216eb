// A Gaussian blur over nine pixels along _Step, in five reads.
#include "screen_pass.glsl"

#ifdef FRAGMENT
uniform vec2 _Step;

vec4 Pair(float offset) { return texture(_MainTex, vUv + _Step * offset) + texture(_MainTex, vUv - _Step * offset); }

void main() { fragColor = texture(_MainTex, vUv) * 0.227 + Pair(1.385) * 0.3162 + Pair(3.231) * 0.0703; }
#endif
