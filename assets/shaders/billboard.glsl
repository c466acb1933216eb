// Upright cards that turn to the viewer. They are laid out along x; the second texture coordinate holds a vertex's
// distance from the card's axis.
#include "lighting.glsl"

#ifdef VERTEX
vec3 CardRight() {
#ifdef SHADOW_PASS
    vec2 sight = -_SunDirection.xz;
#else
    vec2 sight = WorldPosition().xz - vec2(aUv.z, 0.0) - _Eye.xz;
#endif
    return normalize(vec3(sight.y, 0.0, -sight.x));
}

vec3 CardPosition(vec3 right) { return WorldPosition() + (right - vec3(1.0, 0.0, 0.0)) * aUv.z; }
#endif
