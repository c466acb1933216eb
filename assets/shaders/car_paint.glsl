// A car's body: the paint, with the livery over it, in one of six finishes under a clear coat.
#include "surface.glsl"

#ifdef FRAGMENT
#if defined(_PAINT_TYPE_MATTE_IRIDESCENT) || defined(_PAINT_TYPE_CHROME_IRIDESCENT)
#define IRIDESCENT
#endif

// How rough and how metallic the paint itself is, and how much clear coat lies on it.
#if defined(_PAINT_TYPE_METALLIC)
const vec3 kFinish = vec3(0.62, 0.6, 1.0);
#elif defined(_PAINT_TYPE_MATTE)
const vec3 kFinish = vec3(0.3, 0.1, 0.0);
#elif defined(_PAINT_TYPE_MATTE_IRIDESCENT)
const vec3 kFinish = vec3(0.42, 0.45, 0.0);
#elif defined(_PAINT_TYPE_CHROME) || defined(_PAINT_TYPE_CHROME_IRIDESCENT)
const vec3 kFinish = vec3(0.96, 0.92, 0.0);
#else
const vec3 kFinish = vec3(0.3, 0.0, 1.0);
#endif

// Turns a colour round the grey axis.
vec3 TurnHue(vec3 color, float radians) {
    const vec3 grey = vec3(0.57735);
    return max(mix(grey * dot(grey, color), color, cos(radians)) + cross(grey, color) * sin(radians), 0.0);
}

void main() {
    vec3 normal = Normal();
    vec3 toEye = ToEye();
    vec3 paint = _Color.rgb * vColor.rgb;
#ifdef IRIDESCENT
    // Even white and black paint need some colour to turn.
    paint = TurnHue(mix(paint, vec3(0.15, 0.55, 0.75), 0.25), 3.0 * pow(1.0 - Saturate(dot(normal, toEye)), 1.5) - 0.5);
#endif
    float metallic = kFinish.y;
#ifdef TEXTURED
    vec4 livery = texture(_MainTex, vUv.xy);
    paint = paint * (1.0 - livery.a) + livery.rgb;
    metallic *= 1.0 - livery.a;
#endif
    vec3 albedo = Linear(paint);
    vec3 sun = Sunlight(normal);
    vec3 mirror = reflect(-toEye, normal);
    vec3 light = albedo * (1.0 - metallic) * (sun + Ambient(normal));
    if (kFinish.y > 0.0) {
        vec3 reflectance = mix(vec3(0.025), albedo, metallic);
        light += reflectance * (Environment(mirror, kFinish.x) + sun * Highlight(normal, toEye, kFinish.x));
    }
    if (kFinish.z > 0.0) {
        float coat = 0.05 + 0.6 * Grazing(normal, toEye);
        light = mix(light, Environment(mirror, 0.97), coat) + 0.04 * sun * Highlight(normal, toEye, 0.9);
    }
    Output(light, 1.0);
}
#endif
