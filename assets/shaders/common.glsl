// What every shader starts from. A shader is one file, compiled once with VERTEX defined and once with FRAGMENT.
// The engine also defines TEXTURED when the material has a "_MainTex", and SHADOWED where sun shadows may fall.

#ifdef VERTEX
#define VARYING out
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aUv;  // Both sets.
layout(location = 3) in vec4 aColor;
// For each instance: its axes, with its position in their w, and its tint.
layout(location = 4) in vec4 iAxisX;
layout(location = 5) in vec4 iAxisY;
layout(location = 6) in vec4 iAxisZ;
layout(location = 7) in vec4 iTint;

vec3 WorldPosition() {
    return mat3(iAxisX.xyz, iAxisY.xyz, iAxisZ.xyz) * aPosition + vec3(iAxisX.w, iAxisY.w, iAxisZ.w);
}

vec3 WorldNormal() {
    vec3 scale = vec3(dot(iAxisX.xyz, iAxisX.xyz), dot(iAxisY.xyz, iAxisY.xyz), dot(iAxisZ.xyz, iAxisZ.xyz));
    return normalize(mat3(iAxisX.xyz, iAxisY.xyz, iAxisZ.xyz) * (aNormal / scale));
}
#else
#define VARYING in
out vec4 fragColor;  // With the colour multiplied by the alpha.
#endif

uniform mat4 _WorldToClip;
uniform vec3 _Eye;
uniform float _Time;

float Saturate(float value) { return clamp(value, 0.0, 1.0); }

// A gamma of 2 stands in for the sRGB curve: it costs one multiplication each way.
vec3 Linear(vec3 color) { return color * color; }
