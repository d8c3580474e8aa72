#include "platform/gpu/ShaderProgram.h"

#include "platform/core/Error.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

namespace mq::gpu {

namespace {

constexpr const char* VERTEX_SHADER = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 texCoords;
layout(location = 2) in vec4 color;
layout(location = 3) in float mipmapLevel;
uniform vec2 pixelSize;
out vec2 uv;
flat out vec4 tint;
flat out float level;

void main()
{
    gl_Position = vec4(position * pixelSize - 1.0, 0.0, 1.0);
#if !INTO_TEXTURE
    gl_Position.y = -gl_Position.y;
#endif
    uv = texCoords;
    tint = color;
    level = mipmapLevel;
}
)";

// Textures hold blue first, as bitmaps do, so that pixels go up and come back without conversion.
constexpr const char* FRAGMENT_SHADER = R"(
uniform sampler2D picture;
uniform vec4 colorRows[3];
uniform vec4 edges;
uniform vec4 outerColor;
uniform vec2 outerOffset;
in vec2 uv;
flat in vec4 tint;
flat in float level;
out vec4 result;

vec4 texel(vec2 at)
{
#if MIPMAPPED
    return textureLod(picture, at, level).bgra;
#else
    return texture(picture, at).bgra;
#endif
}

void main()
{
#if DISTANCE_FIELD
    float inner = smoothstep(edges.x, edges.y, texel(uv).a);
    float outer = smoothstep(edges.z, edges.w, texel(uv - outerOffset).a);
    result = tint * inner + outerColor * (outer * tint.a * (1.0 - inner));
#elif TEXTURED
    result = texel(uv) * tint;
#else
    result = tint;
#endif
#if COLOR_MATRIX
    vec3 mixed = vec3(dot(colorRows[0], result), dot(colorRows[1], result), dot(colorRows[2], result));
    result.rgb = clamp(mixed, 0.0, result.a);
#endif
#if INTO_TEXTURE
    result = result.bgra;
#endif
}
)";

void attachShader(GLuint program, GLenum kind, ShaderFeatures features, const char* body)
{
    const std::string source = fmt::format("#version 300 es\n#define TEXTURED {:d}\n#define MIPMAPPED {:d}\n"
                                           "#define COLOR_MATRIX {:d}\n#define DISTANCE_FIELD {:d}\n"
                                           "#define INTO_TEXTURE {:d}\nprecision highp float;\n"
                                           "precision highp sampler2D;\n{}",
                                           features.textured, features.mipmapped, features.colorMatrix,
                                           features.distanceField, features.intoTexture, body);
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
      _outerColor(glGetUniformLocation(_name, "outerColor")), _outerOffset(glGetUniformLocation(_name, "outerOffset"))
{
}

void ShaderProgram::use(int targetWidth, int targetHeight) const
{
    glUseProgram(_name);
    setUniform(_pixelSize, 2.0 / targetWidth, 2.0 / targetHeight);
}

void ShaderProgram::setColorMatrix(const ColorMatrix& matrix) const
{
    glUniform4fv(_colorRows, 3, matrix.rows[0].data());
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

} // namespace mq::gpu
