#pragma once

#include "platform/gpu/Mesh.h"
#include "platform/gpu/ShaderProgram.h"
#include "platform/gpu/ShaderWarmUps.h"

#include <array>
#include <deque>
#include <map>
#include <span>

namespace mq::gpu {

/// Collects quads, and draws each run of them that shares one look with a single GL call.
///
/// Quads wait until a flush. Each joins the earliest waiting run of its look that it reaches without passing a run that
/// it overlaps: a picture comes out as if every quad were drawn in its turn.
class Renderer {
public:
    struct Vertex {
        float x, y;
        float u, v;
        /// Premultiplied; red in the lowest byte.
        std::uint32_t color;
        /// 0 samples the full picture, 1 its half-size copy, 2 its quarter-size one.
        float mipmapLevel = 0;
        /// Which of its run's textures the quad shows, and which of its colour matrices recolours it, or -1. The
        /// renderer sets both.
        std::int16_t textureSlot = 0;
        std::int16_t colorMatrix = -1;
        /// For a picture whose pixels lie on a shared page while `u` and `v` are those of its own atlas: that atlas's
        /// width and height in pixels, and how far right and down of their place there the page holds them. Zero
        /// width for any other quad.
        std::array<std::int16_t, 4> pagePlace{};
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
        /// Its alpha is 1 everywhere: it was cleared so, and either blend keeps it so.
        bool isOpaque = false;
    };

    static Renderer& instance();
    /// Draws what is queued, if anything can be: unlike instance(), it makes no drawing context before the window has
    /// its own.
    static void flushIfMade();
    /// Tells the bound vertex array that the bound buffer holds Vertex records.
    static void describeVertices();

    /// Returns the target that was set before.
    Target setTarget(const Target& target);
    const Target& target() const { return _target; }
    void clear(float alpha);
    BitmapData readPixels();

    /// Room for the corners of one quad, in the target's pixels: top left, top right, bottom left, bottom right.
    /// `minified` says that their mipmap level is above 0; `bounds` holds every pixel that the quad may cover.
    Vertex* addQuad(const Look& look, int reducedLevel, const Rectangle& bounds);
    /// Draws every quad that waits.
    void flush();
    /// Hands what has been drawn to the driver to carry out on its own threads, once a frame's picture is complete.
    void handOver();

    /// Since the process started.
    std::int64_t drawCalls() const { return _drawCalls; }
    /// Since the process started: the quads that could join no waiting run, by what parted them from the latest.
    /// A flush between quads, by a change of target or of a texture's pixels, is none.
    std::int64_t batchBreaks(BatchBreak cause) const { return _batchBreaks[static_cast<std::size_t>(cause)]; }

    /// From now on, frames that leave time to spare prepare what a later frame would otherwise stop for, one piece a
    /// frame: first the code that a software renderer compiles when it first shrinks a picture, then that of the
    /// common programs in their common states (ShaderWarmUps), then it gives back what the driver's compiler keeps
    /// once programs have been built, then the textures handed to uploadWhenIdle(). A game
    /// allows it once its first screen stands, so that the start does not wait for it.
    void allowWarmUps() { _allowsWarmUps = true; }
    bool allowsWarmUps() const { return _allowsWarmUps; }
    /// Sends the texture's pixels to the GPU in a frame with time to spare, unless a frame that draws it comes first.
    void uploadWhenIdle(const Ref<RootTexture>& texture);
    /// Sends the texture with all its reduced copies over the coming frames, in what is left of the first few
    /// milliseconds of each, unless a frame that draws it comes first: for a piece of a screen that is made at once
    /// but first shown later and small, whose copies would otherwise all be made in the frame where it appears.
    void reduceAhead(const Ref<RootTexture>& texture);
    /// reduceAhead() for each texture of a mesh in the tree that has not got its reduced copies yet and is no larger
    /// than a label's: an atlas page is too much for a frame to take on beside its own work.
    void reduceLabelsAhead(const DisplayObject& tree);
    /// Once a frame, when its picture has been sent.
    void useSpareTime();

private:
    /// Left, top, right, bottom: cheaper to compare than a Rectangle.
    using Box = std::array<float, 4>;
    /// Four boxes, side by side by side, so that a quad is compared with four at once. A place that holds no box
    /// meets none.
    struct alignas(64) FourBoxes {
        std::array<float, 4> left;
        std::array<float, 4> top;
        std::array<float, 4> right;
        std::array<float, 4> bottom;
    };

    struct Batch {
        /// None for plain colour.
        std::array<Ref<RootTexture>, ShaderProgram::TEXTURE_SLOTS> textures;
        /// The deepest reduced copy that a quad samples, 0 for none.
        std::array<std::int8_t, ShaderProgram::TEXTURE_SLOTS> reducedLevel{};
        int textureCount = 0;
        /// A large quad has its texture to itself, so that its many pixels are sampled once each.
        bool hasLargeQuad = false;
        BlendMode blendMode = BlendMode::Normal;
        Rectangle clip;
        std::optional<DistanceField> distanceField;
        /// Of all its quads.
        Box bounds{};
        /// In the order that they came.
        std::vector<std::uint32_t> quads;
        /// Of each of those quads, four a block.
        std::vector<FourBoxes> boxes;
        std::vector<ColorMatrix> colorMatrices;
    };

    /// What of a run decides which quads it may take, besides what it began with.
    struct RunShape {
        int textureCount;
        std::size_t colorMatrices;
        bool hasLargeQuad;
        bool operator==(const RunShape&) const = default;
    };

    /// The waiting runs within reach that would take a quad of one look, one bit a run, the latest in the lowest. Kept
    /// up to date as runs begin and change, so that a quad of a look met before is compared only with the quads of
    /// the runs that stand between it and the earliest run that would take it.
    struct Takers {
        RootTexture* texture;
        BlendMode blendMode;
        Rectangle clip;
        bool isLarge;
        std::uint64_t runs;
    };

    /// Why a quad of `look` cannot join `batch`, if it cannot.
    static std::optional<BatchBreak> breakBefore(const Batch& batch, const Look& look, bool isLarge);
    /// The waiting run that a quad of `look` covering `box` may join without changing the picture, if any is near.
    Batch* batchFor(const Look& look, const Box& box, bool isLarge);
    bool isLarge(const Box& box) const;
    /// The runs that take quads of that look, or null for a look that is not followed.
    const std::uint64_t* takersOf(const Look& look, bool isLarge);
    static bool takes(const Batch& batch, const Takers& takers);
    /// After the latest quad joined the run, which it began if `isNew`.
    void noteChange(const Batch& batch, bool isNew);
    /// Its slot in the batch, which takes it in when it is new.
    static int slotIn(Batch& batch, RootTexture* texture);
    static bool overlaps(const Batch& batch, const Box& box, int& budget);
    static void addBox(Batch& batch, const Box& box);
    /// Whether `box` shares a point inside with any box of the blocks that hold the first `count`.
    static bool meetsAny(const Box& box, std::span<const FourBoxes> blocks, std::size_t count);
    /// Its index among the batch's matrices, which takes it in when it is new.
    static int matrixIn(Batch& batch, const ColorMatrix& matrix);
    Batch& beginBatch(const Look& look);
    /// Puts the waiting quads into the vertex buffer, run after run.
    void sendVertices(std::size_t quads);
    void writeInRunOrder(Vertex* vertices) const;
    void draw(const Batch& batch, std::size_t firstQuad);
    void createBuffers();
    void warmUpMipmaps(std::pair<int, int> size);
    void reduceWaitingTextures();
    static void bindTextures(const Batch& batch);
    void useProgram(const Batch& batch);
    void applyClip(const Rectangle& clip);
    void applyBlendMode(BlendMode mode);

    Target _target;
    /// As the quads came, then in the order of their runs.
    std::vector<Vertex> _queued;
    /// Only when the driver cannot map the vertex buffer.
    std::vector<Vertex> _vertices;
    /// Of each queued quad: its slot and its colour matrix in its run.
    std::vector<std::array<std::int16_t, 2>> _indicesOf;
    std::size_t _quadCount = 0;
    /// The first _batchCount are in use; the rest keep their memory for the next frame.
    std::vector<Batch> _batches;
    std::size_t _batchCount = 0;
    /// The looks followed since the last flush, a few at a time.
    std::array<Takers, 4> _takers{};
    std::size_t _takerCount = 0;
    std::size_t _nextTaker = 0;

    std::map<ShaderFeatures, ShaderProgram> _programs;
    /// A program has been built since the driver's compiler was last told to let go of what it keeps.
    bool _holdsCompiler = false;
    std::size_t _mipmapWarmUps = 0;
    ShaderWarmUps _shaderWarmUps;
    std::deque<Weak<RootTexture>> _idleUploads;
    struct ReducedAhead {
        Weak<RootTexture> texture;
        /// The frame that asked: it has its own work to do.
        std::int64_t frame;
    };
    std::deque<ReducedAhead> _reducedAhead;
    bool _allowsWarmUps = false;
    /// Left, bottom or top, width and height, as the last draw set it; none while the test is off. A draw sends only
    /// what differs from the draw before: every call costs, also one that changes nothing. Only the renderer blends
    /// and sets the box; what else turns the test off for a while turns it back on.
    using ScissorBox = std::array<int, 4>;
    std::optional<ScissorBox> _scissor;
    std::optional<BlendMode> _blendMode;
    unsigned _framebuffer = 0;
    unsigned _vertexArray = 0;
    unsigned _vertexBuffer = 0;
    /// How many quads the vertex buffer's storage holds.
    std::size_t _bufferQuads = 0;
    std::int64_t _drawCalls = 0;
    std::array<std::int64_t, static_cast<std::size_t>(BatchBreak::Count)> _batchBreaks{};
};

} // namespace mq::gpu
