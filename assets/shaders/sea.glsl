// Water that mirrors the sky. _MainTex holds the waves' slopes in red and green, and their height in blue.
// The vertex colour is the water's own; its alpha is how near the shore is.
#include "lighting.glsl"

uniform sampler2D _MainTex;

VARYING vec3 vWorld;
VARYING vec4 vColor;
VARYING vec4 vFog;

#ifdef VERTEX
void main() {
    vWorld = WorldPosition();
    vColor = vec4(Linear(aColor.rgb) * (_SkyLight + _SunLight * _SunDirection.y), aColor.a);
    // Thinner than on land, so that there is a horizon.
    vFog = FogAt(vWorld) * vec4(1.0, 1.0, 1.0, 0.5);
    gl_Position = _WorldToClip * vec4(vWorld, 1.0);
}
#else
void main() {
    vec3 waves = texture(_MainTex, vWorld.xz / 90.0 + _Time * vec2(0.012, 0.004)).rgb - 0.5;
    vec3 sight = normalize(vWorld - _Eye);
    vec3 mirrored = normalize(vec3(sight.x + waves.x * 0.5, abs(0.2 - sight.y + waves.y * 0.9), sight.z));
    float grazing = 1.0 + sight.y;
    grazing *= grazing;
    float glitter = Saturate(dot(mirrored, _SunDirection) * 36.0 - 35.0);
    vec3 light = mix(vColor.rgb, Sky(mirrored), 0.06 + 0.34 * grazing * grazing) + _SunLight * glitter * glitter * 1.4;
    float foam = Saturate((vColor.a + waves.z * 0.9 + 0.05 * sin(_Time * 1.3) - 0.88) * 7.0);
    fragColor = vec4(Display(mix(mix(light, vec3(0.95), foam), vFog.rgb, vFog.a)), 1.0);
}
#endif
