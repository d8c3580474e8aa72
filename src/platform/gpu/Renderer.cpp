#include "platform/gpu/Renderer.h"

#include "platform/core/Numbers.h"
#include "platform/runtime/Window.h"

#include <GLES3/gl3.h>

#include <array>

namespace mq::gpu {

namespace {

/// As many as 16-bit indices can address.
constexpr std::size_t MAX_QUADS = 16384;

/// A software renderer compiles its mipmap reduction anew for each combination of sides that are and are not powers of
/// two, which holds the frame that first shrinks such a picture by 60 to 100 ms. Reducing one small picture of each
/// kind once the game's first screen stands, one kind a drawing pass, pays that while the splash is still up.
constexpr std::array<std::pair<int, int>, 4> MIPMAP_WARM_UPS = {{{4, 4}, {4, 5}, {5, 4}, {5, 5}}};

template <class T> bool same(const std::optional<T>& held, const T* wanted)
{
    return wanted ? held == *wanted : !held;
}

template <class T> std::optional<T> copyOf(const T* value)
{
    return value ? std::optional(*value) : std::nullopt;
}

void describeAttribute(GLuint location, GLint count, GLenum type, std::size_t offset)
{
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, count, type, type == GL_UNSIGNED_BYTE, sizeof(Renderer::Vertex),
                          // GL takes the offset into the bound buffer in the place of a pointer.
                          reinterpret_cast<const void*>(offset)); // NOLINT(performance-no-int-to-ptr)
}

} // namespace

Renderer& Renderer::instance()
{
    static Renderer renderer;
    return renderer;
}

void Renderer::describeVertices()
{
    describeAttribute(0, 2, GL_FLOAT, offsetof(Vertex, x));
    describeAttribute(1, 2, GL_FLOAT, offsetof(Vertex, u));
    describeAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    describeAttribute(3, 1, GL_FLOAT, offsetof(Vertex, mipmapLevel));
}

Renderer::Target Renderer::setTarget(const Target& target)
{
    flush();
    if (!_vertexArray)
        createBuffers();
    if (_allowsWarmUps && _mipmapWarmUps < MIPMAP_WARM_UPS.size() && runtime::Window::shown())
        warmUpMipmaps(MIPMAP_WARM_UPS[_mipmapWarmUps++]);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.texture, 0);
    if (!target.texture)
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, target.width, target.height);
    return std::exchange(_target, target);
}

void Renderer::clear(float alpha)
{
    flush();
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, alpha);
    glClear(GL_COLOR_BUFFER_BIT);
}

BitmapData Renderer::readPixels()
{
    flush();
    BitmapData bitmap(_target.width, _target.height);
    glReadPixels(0, 0, _target.width, _target.height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels());
    return bitmap;
}

Renderer::Vertex* Renderer::addQuad(const Look& look, bool minified)
{
    if (_quadCount == 0) {
        beginBatch(look);
    } else if (const std::optional<BatchBreak> cause = breakBefore(look)) {
        ++_batchBreaks[static_cast<std::size_t>(*cause)];
        beginBatch(look);
    }
    _isMinified |= minified;
    return &_vertices[4 * _quadCount++];
}

std::optional<Renderer::BatchBreak> Renderer::breakBefore(const Look& look) const
{
    if (_texture != look.texture)
        return BatchBreak::Texture;
    if (_blendMode != look.blendMode)
        return BatchBreak::BlendMode;
    if (_clip != look.clip)
        return BatchBreak::Clip;
    if (!same(_colorMatrix, look.colorMatrix))
        return BatchBreak::ColorMatrix;
    if (!same(_distanceField, look.distanceField))
        return BatchBreak::DistanceField;
    if (_quadCount == MAX_QUADS)
        return BatchBreak::Full;
    return std::nullopt;
}

void Renderer::beginBatch(const Look& look)
{
    flush();
    _texture = look.texture;
    _blendMode = look.blendMode;
    _clip = look.clip;
    _colorMatrix = copyOf(look.colorMatrix);
    _distanceField = copyOf(look.distanceField);
    _isMinified = false;
}

void Renderer::flush()
{
    const std::size_t quads = std::exchange(_quadCount, 0);
    if (quads == 0)
        return;

    if (_texture)
        _texture->bind(_isMinified);
    useProgram();
    applyClip();
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_ONE, _blendMode == BlendMode::Add ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA, GL_ONE,
                        GL_ONE_MINUS_SRC_ALPHA);

    glBindVertexArray(_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(4 * quads * sizeof(Vertex)), _vertices.data(),
                 GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(6 * quads), GL_UNSIGNED_SHORT, nullptr);
    ++_drawCalls;
    _texture.reset();
}

void Renderer::createBuffers()
{
    _vertices.resize(4 * MAX_QUADS);
    std::vector<GLushort> indices;
    indices.reserve(6 * MAX_QUADS);
    for (std::size_t quad = 0; quad < MAX_QUADS; ++quad)
        for (const std::size_t corner : {0, 1, 2, 1, 3, 2})
            indices.push_back(static_cast<GLushort>(4 * quad + corner));

    glGenFramebuffers(1, &_framebuffer);
    glGenVertexArrays(1, &_vertexArray);
    glBindVertexArray(_vertexArray);

    GLuint indexBuffer = 0;
    glGenBuffers(1, &indexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLushort)), indices.data(),
                 GL_STATIC_DRAW);

    glGenBuffers(1, &_vertexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    describeVertices();
    glDisable(GL_DITHER);
}

void Renderer::warmUpMipmaps(std::pair<int, int> size)
{
    Texture::empty(size.first, size.second)->bind(true);
}

void Renderer::useProgram()
{
    const ShaderFeatures features{.textured = static_cast<bool>(_texture),
                                  .mipmapped = _texture && _isMinified,
                                  .colorMatrix = _colorMatrix.has_value(),
                                  .distanceField = _texture && _distanceField,
                                  .intoTexture = _target.texture != 0};
    const ShaderProgram& program = _programs.try_emplace(features, features).first->second;
    program.use(_target.width, _target.height);
    if (features.colorMatrix)
        program.setColorMatrix(*_colorMatrix);
    if (features.distanceField)
        program.setDistanceField(*_distanceField, {_texture->width(), _texture->height()});
}

void Renderer::applyClip() const
{
    const int left = trunc32(std::round(_clip.x));
    const int top = trunc32(std::round(_clip.y));
    const int right = trunc32(std::round(_clip.right()));
    const int bottom = trunc32(std::round(_clip.bottom()));
    glEnable(GL_SCISSOR_TEST);
    // A window's rows count from the bottom.
    glScissor(left, _target.texture ? top : _target.height - bottom, right - left, bottom - top);
}

} // namespace mq::gpu
