// Draws nothing but depth, for the shadow map.
#include "common.glsl"

#ifdef VERTEX
void main() { gl_Position = _WorldToClip * vec4(WorldPosition(), 1.0); }
#else
void main() { fragColor = vec4(0.0); }
#endif
