#pragma once

#include "platform/gpu/Mesh.h"
#include "platform/gpu/ShaderProgram.h"

#include <array>
#include <map>

namespace mq::gpu {

/// Collects quads, and draws each run of them that shares one look with a single GL call.
class Renderer {
public:
    struct Vertex {
        float x, y;
        float u, v;
        /// Premultiplied; red in the lowest byte.
        std::uint32_t color;
        /// 0 samples the full picture, 1 its half-size copy, 2 its quarter-size one.
        float mipmapLevel = 0;
    };

    /// Everything that the quads of one batch have in common.
    struct Look {
        RootTexture* texture = nullptr;
        BlendMode blendMode = BlendMode::Normal;
        Rectangle clip;
        const ColorMatrix* colorMatrix = nullptr;
        const DistanceField* distanceField = nullptr;
    };

    /// What ended a batch before the next quad could join it.
    enum class BatchBreak { Texture, BlendMode, Clip, ColorMatrix, DistanceField, Full, Count };

    struct Target {
        /// The GL name of a texture, or 0 for the window.
        unsigned texture = 0;
        int width = 0;
        int height = 0;
    };

    static Renderer& instance();
    /// Tells the bound vertex array that the bound buffer holds Vertex records.
    static void describeVertices();

    /// Returns the target that was set before.
    Target setTarget(const Target& target);
    void clear(float alpha);
    BitmapData readPixels();

    /// Room for the corners of one quad, in the target's pixels: top left, top right, bottom left, bottom right.
    /// `minified` says that their mipmap level is above 0.
    Vertex* addQuad(const Look& look, bool minified);
    void flush();

    /// Since the process started.
    std::int64_t drawCalls() const { return _drawCalls; }
    /// Since the process started; a flush between quads, by a change of target or of a texture's pixels, is none.
    std::int64_t batchBreaks(BatchBreak cause) const { return _batchBreaks[static_cast<std::size_t>(cause)]; }

    /// From now on the drawing passes prepare, one a pass, the code that a software renderer compiles when it first
    /// shrinks a picture. A game allows it once its first screen stands, so that the start does not wait for it.
    void allowWarmUps() { _allowsWarmUps = true; }

private:
    /// Empty when the quad can join the batch.
    std::optional<BatchBreak> breakBefore(const Look& look) const;
    void beginBatch(const Look& look);
    void createBuffers();
    void warmUpMipmaps(std::pair<int, int> size);
    void useProgram();
    void applyClip() const;

    Target _target;
    std::vector<Vertex> _vertices;
    std::size_t _quadCount = 0;

    Ref<RootTexture> _texture;
    BlendMode _blendMode = BlendMode::Normal;
    Rectangle _clip;
    std::optional<ColorMatrix> _colorMatrix;
    std::optional<DistanceField> _distanceField;
    bool _isMinified = false;

    std::map<ShaderFeatures, ShaderProgram> _programs;
    std::size_t _mipmapWarmUps = 0;
    bool _allowsWarmUps = false;
    unsigned _framebuffer = 0;
    unsigned _vertexArray = 0;
    unsigned _vertexBuffer = 0;
    std::int64_t _drawCalls = 0;
    std::array<std::int64_t, static_cast<std::size_t>(BatchBreak::Count)> _batchBreaks{};
};

} // namespace mq::gpu
