#include "platform/gpu/ShaderProgram.h"

#include "platform/core/Error.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <utility>

namespace mq::gpu {

namespace {

/// The context has one program in use at a time, and keeps it until another is asked for.
GLuint programInUse = 0;

void useProgram(GLuint program)
{
    if (std::exchange(programInUse, program) != program)
        glUseProgram(program);
}

constexpr const char* VERTEX_SHADER = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 texCoords;
layout(location = 2) in vec4 color;
layout(location = 3) in float mipmapLevel;
layout(location = 4) in ivec2 indices;
#if PAGES
layout(location = 5) in ivec4 pagePlace;
uniform ivec2 textureSizes[TEXTURES];
flat out vec4 place;
flat out vec2 step;
#endif
uniform vec2 pixelSize;
out vec2 uv;
flat out vec4 tint;
flat out float level;
flat out int slot;
flat out int matrix;

void main()
{
    gl_Position = vec4(position * pixelSize - 1.0, 0.0, 1.0);
#if !INTO_TEXTURE
    gl_Position.y = -gl_Position.y;
#endif
    uv = texCoords;
    tint = color;
    level = mipmapLevel;
    slot = indices.x;
    matrix = indices.y;
#if PAGES
    // In the reduced copy that the quad samples: a page's height halves evenly, and a picture lies on it at even places.
    int reduced = int(mipmapLevel);
    ivec2 textureSize = textureSizes[slot];
    bool onPage = pagePlace.x > 0;
    ivec2 own = max((onPage ? pagePlace.xy : textureSize) >> reduced, ivec2(1));
    ivec2 shift = onPage ? pagePlace.zw >> reduced : ivec2(0);
    place = vec4(vec2(own), vec2(shift)) * 256.0;
    step = 1.0 / (256.0 * vec2(max(textureSize >> reduced, ivec2(1))));
#endif
}
)";

// Textures hold blue first, as bitmaps do, so that pixels go up and come back without conversion. An array of samplers
// may only be indexed by constants, hence the cases.
//
// A picture on a shared page keeps the coordinates of its own atlas, so that they reach each pixel as they would for
// the atlas itself. The software renderer's sampler takes a position to the nearest 256th of a texel, even on a tie,
// and splits that into a texel and its weight. The page's position is the same 256th, moved by whole texels, in the
// middle of the sampler's step, so that it finds the same texel of the same picture with the same weight. The
// interpolated position moved in floating point, or normalised to the page, would weigh the neighbours a step
// differently here and there. Every quad of such a draw takes this way, those of other textures without a move.
constexpr const char* FRAGMENT_SHADER = R"(
#if TEXTURES > 1
uniform sampler2D pictures[TEXTURES];
#else
uniform sampler2D picture;
#endif
uniform vec4 colorRows[3 * COLOR_MATRICES];
uniform vec4 edges;
uniform vec4 outerColor;
uniform vec2 outerOffset;
#if PAGES
// The picture's own size and its move onto the page, in 256ths of a texel; and a 256th of a texel of the page.
flat in vec4 place;
flat in vec2 step;
#endif
in vec2 uv;
flat in vec4 tint;
flat in float level;
flat in int slot;
flat in int matrix;
out vec4 result;

#if MIPMAPPED
#define SAMPLE(source) textureLod(source, at, level).bgra
#else
#define SAMPLE(source) texture(source, at).bgra
#endif

vec4 texel(vec2 at)
{
#if PAGES
    at = (roundEven(at * place.xy) + place.zw) * step;
#endif
#if TEXTURES > 1
    switch (slot) {
    SLOT_CASES
    }
#else
    return SAMPLE(picture);
#endif
}

void main()
{
#if DISTANCE_FIELD
    float inner = smoothstep(edges.x, edges.y, texel(uv).a);
    float outer = smoothstep(edges.z, edges.w, texel(uv - outerOffset).a);
    result = tint * inner + outerColor * (outer * tint.a * (1.0 - inner));
#elif TEXTURES
    result = texel(uv) * tint;
#else
    result = tint;
#endif
#if COLOR_MATRIX
    if (matrix >= 0) {
        vec4 red = colorRows[3 * matrix];
        vec4 green = colorRows[3 * matrix + 1];
        vec4 blue = colorRows[3 * matrix + 2];
        result.rgb = clamp(vec3(dot(red, result), dot(green, result), dot(blue, result)), 0.0, result.a);
    }
#endif
#if INTO_TEXTURE
    result = result.bgra;
#endif
}
)";

/// The last slot is the default, so that every path returns.
std::string slotCases(int textures)
{
    std::string cases;
    for (int slot = 0; slot + 1 < textures; ++slot)
        cases += fmt::format("case {0}: return SAMPLE(pictures[{0}]);\n    ", slot);
    return cases + fmt::format("default: return SAMPLE(pictures[{}]);", std::max(textures, 1) - 1);
}

void attachShader(GLuint program, GLenum kind, ShaderFeatures features, const char* body)
{
    std::string source =
        fmt::format("#version 300 es\n#define TEXTURES {}\n#define MIPMAPPED {:d}\n"
                    "#define COLOR_MATRIX {:d}\n#define DISTANCE_FIELD {:d}\n"
                    "#define INTO_TEXTURE {:d}\n#define COLOR_MATRICES {}\n#define PAGES {:d}\n"
                    "precision highp float;\nprecision highp sampler2D;\n{}",
                    features.textures, features.mipmapped, features.colorMatrix, features.distanceField,
                    features.intoTexture, ShaderProgram::COLOR_MATRICES, features.pages, body);
    if (const std::size_t at = source.find("SLOT_CASES"); at != std::string::npos)
        source.replace(at, std::string_view("SLOT_CASES").size(), slotCases(features.textures));
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

GLuint buildProgram(ShaderFeatures features)
{
    const GLuint program = glCreateProgram();
    attachShader(program, GL_VERTEX_SHADER, features, VERTEX_SHADER);
    attachShader(program, GL_FRAGMENT_SHADER, features, FRAGMENT_SHADER);
    glLinkProgram(program);

    GLint isLinked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &isLinked);
    if (!isLinked) {
        char log[512] = {};
        glGetProgramInfoLog(program, sizeof log, nullptr, log);
        glDeleteProgram(program);
        throw Error(fmt::format("The graphics driver refused a shader: {}", log));
    }
    if (features.textures > 1) {
        useProgram(program);
        for (int slot = 0; slot < features.textures; ++slot)
            glUniform1i(glGetUniformLocation(program, fmt::format("pictures[{}]", slot).c_str()), slot);
    }
    return program;
}

void setUniform(GLint location, double x, double y)
{
    glUniform2f(location, static_cast<float>(x), static_cast<float>(y));
}

void setUniform(GLint location, double x, double y, double z, double w)
{
    glUniform4f(location, static_cast<float>(x), static_cast<float>(y), static_cast<float>(z), static_cast<float>(w));
}

} // namespace

ShaderProgram::ShaderProgram(ShaderFeatures features)
    : _name(buildProgram(features)), _pixelSize(glGetUniformLocation(_name, "pixelSize")),
      _colorRows(glGetUniformLocation(_name, "colorRows")), _edges(glGetUniformLocation(_name, "edges")),
      _outerColor(glGetUniformLocation(_name, "outerColor")), _outerOffset(glGetUniformLocation(_name, "outerOffset")),
      _textureSizesLocation(glGetUniformLocation(_name, "textureSizes"))
{
}

void ShaderProgram::use(int targetWidth, int targetHeight) const
{
    useProgram(_name);
    // A program keeps its uniforms while others are in use.
    if (std::exchange(_targetSize, {targetWidth, targetHeight}) != std::pair(targetWidth, targetHeight))
        setUniform(_pixelSize, 2.0 / targetWidth, 2.0 / targetHeight);
}

void ShaderProgram::setColorMatrices(std::span<const ColorMatrix> matrices) const
{
    std::array<std::array<float, 4>, std::size_t{3} * COLOR_MATRICES> rows{};
    const std::size_t count = std::min(matrices.size(), static_cast<std::size_t>(COLOR_MATRICES));
    for (std::size_t i = 0; i < count; ++i)
        std::copy_n(matrices[i].rows.begin(), 3, &rows[3 * i]);
    glUniform4fv(_colorRows, static_cast<GLsizei>(3 * count), rows[0].data());
}

void ShaderProgram::setDistanceField(const DistanceField& field, Point textureSize) const
{
    // An edge needs some width: smoothstep is undefined between equal ends.
    constexpr double MIN_SOFTNESS = 0.002;
    const double inner = std::max(field.softness, MIN_SOFTNESS) / 2;
    const double outer = std::max(field.outerSoftness, MIN_SOFTNESS) / 2;
    setUniform(_edges, field.threshold - inner, field.threshold + inner, field.outerThreshold - outer,
               field.outerThreshold + outer);

    const auto channel = [&](int shift) { return (field.outerColor >> shift & 0xFF) / 255.0 * field.outerAlpha; };
    setUniform(_outerColor, channel(16), channel(8), channel(0), field.outerAlpha);
    setUniform(_outerOffset, field.outerOffset.x / textureSize.x, field.outerOffset.y / textureSize.y);
}

void ShaderProgram::setTextureSizes(std::span<const std::pair<int, int>> sizes) const
{
    std::array<int, std::size_t{2} * TEXTURE_SLOTS> sides{};
    const std::size_t count = std::min(sizes.size(), static_cast<std::size_t>(TEXTURE_SLOTS));
    for (std::size_t i = 0; i < count; ++i) {
        sides[2 * i] = sizes[i].first;
        sides[2 * i + 1] = sizes[i].second;
    }
    if (std::exchange(_textureSizes, sides) != sides)
        glUniform2iv(_textureSizesLocation, static_cast<GLsizei>(count), sides.data());
}

} // namespace mq::gpu
