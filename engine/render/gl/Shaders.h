/*
 * Holds the shader bodies for meshes and for quads. They lack the #version line, which Attach in
 * Objects.cpp puts in front together with the defines. The mesh pair needs LAMPS and
 * JOINTS_PER_ROW from those defines, while SKINNED, PICTURE and GLYPHS switch parts on. In each
 * pair the names and types of the outputs must match the inputs of the fragment shader.
 */
#pragma once

#include <string_view>

// The game must also run on a software rasteriser, where every instruction of a fragment shader counts. So light, rim
// and fog are worked out for each vertex, and a fragment only chooses between two finished colours. All shaders put
// out premultiplied alpha.
namespace engine::gl {

// Each vec4 of a mat3x4 is a row of an affine transform, hence the vector on the left. A joint
// takes three texels: with 100 joints per row, joint 205 starts at texel 15 of row 2. Normals are
// divided by the squared scale before the axes multiply them, so uneven scaling keeps them upright
// on the surface. A lamp's light falls with the square of reach, so it is a quarter at half its
// range. With coverage 0 the output alpha is 0, which makes the blend additive, and fog then fades
// the surface to black instead of tinting it.
inline constexpr std::string_view kMeshVertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 normalAndGlow;
layout(location = 2) in vec4 color;
layout(location = 3) in vec4 jointIndices;
layout(location = 4) in vec4 jointWeights;
layout(location = 5) in mat3x4 placement;
layout(location = 8) in vec4 tint;
layout(location = 9) in vec4 look;  // First joint, glow, rim, contour.

uniform mat4 viewMatrix;
uniform vec4 eye;  // A point, or for an orthographic view the direction towards it with w = 0.
uniform vec3 ambient, sun, toSun, fog;
uniform vec4 fogPlane;
uniform vec4 lampPlaces[LAMPS];  // w is 1 / range.
uniform vec3 lampColors[LAMPS];
uniform float coverage;  // 0 for additive surfaces.
uniform highp sampler2D joints;

out vec4 shade;
out vec4 sunlight;  // What the lit side gains, and how squarely it faces the sun.

mat3x4 Joint(float index) {
    int joint = int(look.x + index);
    ivec2 at = ivec2(joint % JOINTS_PER_ROW * 3, joint / JOINTS_PER_ROW);
    return mat3x4(texelFetch(joints, at, 0), texelFetch(joints, at + ivec2(1, 0), 0),
                  texelFetch(joints, at + ivec2(2, 0), 0));
}

void main() {
    vec3 p = position;
    vec3 n = normalAndGlow.xyz;
#ifdef SKINNED
    vec4 weights = jointWeights / dot(jointWeights, vec4(1));
    mat3x4 skin = Joint(jointIndices.x) * weights.x + Joint(jointIndices.y) * weights.y +
                  Joint(jointIndices.z) * weights.z + Joint(jointIndices.w) * weights.w;
    p = vec4(p, 1) * skin;
    n = vec4(n, 0) * skin;
#endif
    p = vec4(p, 1) * placement;
    mat3 axes = mat3(placement);
    n = normalize((n / (axes[0] * axes[0] + axes[1] * axes[1] + axes[2] * axes[2])) * axes);
    // A contour steps back as well, so that it lines the figure and not every lock of hair.
    vec3 toEye = normalize(eye.xyz - p * eye.w);
    gl_Position = viewMatrix * vec4(p + (n - toEye * 3.0) * look.w, 1);

    float facing = dot(n, toSun);
    vec3 dark = ambient * (0.96 + 0.05 * facing);
    vec3 bright = (ambient + (1.0 - ambient) * sun) * (0.95 + 0.07 * facing);
    vec3 lamps = vec3(0);
    for (int i = 0; i < LAMPS; ++i) {
        vec3 toLamp = lampPlaces[i].xyz - p;
        float away = length(toLamp) + 1e-4;
        float reach = max(1.0 - away * lampPlaces[i].w, 0.0);
        lamps += lampColors[i] * (reach * reach * (0.6 + 0.4 * dot(n, toLamp) / away));
    }

    vec4 base = color * tint;
    float glow = max(normalAndGlow.w, look.y);
    // Level ground is seen at a slant over its whole width, and would turn pale if it took the rim.
    float slant = 1.0 - abs(dot(n, toEye));
    float rim = slant * slant * slant * (1.0 - smoothstep(0.85, 1.0, n.y)) * look.z * (1.0 - glow) * 0.5;
    // Like the sun, lamps lift a colour only up to its full strength, so they show at night and not at noon.
    lamps = min(lamps, 1.0);
    dark = mix(base.rgb * mix(mix(dark, vec3(1), lamps), vec3(1), glow), bright, rim * 0.7);
    bright = mix(base.rgb * mix(mix(bright, vec3(1), lamps), vec3(1), glow), bright, rim);

    float clear = 1.0 - clamp(dot(fogPlane, vec4(p, 1)), 0.0, 1.0);
    shade = vec4(mix(fog * coverage, dark, clear), coverage) * base.a;
    sunlight = vec4((bright - dark) * (clear * base.a), (facing - 0.06) * 7.0);
}
)";

// The ramp is clamped here, after interpolation, so the border of the light stays narrow even
// across large triangles. It rises from 0 at a facing of 0.06 to 1 at about 0.2.
inline constexpr std::string_view kMeshFragmentShader = R"(
in vec4 shade;
in vec4 sunlight;
out vec4 pixel;

void main() { pixel = vec4(shade.rgb + sunlight.rgb * clamp(sunlight.a, 0.0, 1.0), shade.a); }
)";

// Coverage is a half where the distance equals edge.x, and edge.y is how far it ramps to either
// side. An edge of 0.5 with softness 0.1 gives slope 5 and offset -2, so distance 0.4 yields 0 and
// 0.6 yields 1. An edge of 0 gives slope 0, which marks a quad that is no glyph.
inline constexpr std::string_view kQuadVertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
layout(location = 3) in vec2 edge;  // Where a glyph's distance field turns solid, and how softly.

uniform mat4 viewMatrix;

out vec4 place;  // Texture coordinates, then the slope and offset that turn a distance into coverage.
out vec4 tint;

void main() {
    gl_Position = viewMatrix * vec4(position, 1);
    float slope = edge.x > 0.0 ? 0.5 / max(edge.y, 1e-4) : 0.0;
    place = vec4(uv, slope, 0.5 - edge.x * slope);
    tint = color;
}
)";

// With both defines, the slope decides for each quad whether it shows the picture or a glyph, so
// the two can share a draw, but every fragment then reads both textures. Glyph puts its coverage
// in all four channels, because the tint is premultiplied and must shrink as a whole.
inline constexpr std::string_view kQuadFragmentShader = R"(
uniform sampler2D picture, glyphs;
in vec4 place;
in vec4 tint;
out vec4 pixel;

vec4 Glyph() { return vec4(smoothstep(0.0, 1.0, texture(glyphs, place.xy).r * place.z + place.w)); }

void main() {
#if defined(PICTURE) && defined(GLYPHS)
    pixel = tint * mix(texture(picture, place.xy), Glyph(), step(1e-3, place.z));
#elif defined(PICTURE)
    pixel = tint * texture(picture, place.xy);
#elif defined(GLYPHS)
    pixel = tint * Glyph();
#else
    pixel = tint;
#endif
}
)";

}  // namespace engine::gl
