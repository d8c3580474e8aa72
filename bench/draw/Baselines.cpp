/*
 * Draws the swarm in two ways that bypass the display list, as yardsticks for it. Each contender
 * opens a window with a GL context of its own and uploads the atlas once, in its constructor; each
 * drawFrame then works out all the positions anew, submits the quads, swaps and waits in glFinish,
 * so that the caller's clock covers the rasterising too. The current context is state shared with
 * the stage: whatever switches it holds a scope guard that puts the caller's window and context
 * back, even when a constructor throws.
 */
#include "bench/draw/Baselines.h"

#include "platform/core/Error.h"
#include "platform/core/ScopeExit.h"
#include "platform/gpu/Renderer.h"
#include "platform/gpu/ShaderProgram.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <optional>

namespace mq::bench {

namespace {

using Vertex = gpu::Renderer::Vertex;

/// SDL's renderer makes a context of its own current; the stage's must come back afterwards.
auto keepCurrentContext()
{
    // The captures are taken at the call, so call this before anything that may switch contexts,
    // and keep the result in a named variable: a discarded one restores at once.
    return ScopeExit([window = SDL_GL_GetCurrentWindow(), context = SDL_GL_GetCurrentContext()] {
        SDL_GL_MakeCurrent(window, context);
    });
}

/// A window and a context apart from the stage's, as SDL's renderer has: a contender that shared the stage's context
/// would leave its bindings there for the display list to switch back from every frame, and take the display list's
/// in turn.
class OwnContext {
public:
    OwnContext()
    {
        // Creating a context makes it current.
        const auto restore = keepCurrentContext();
        _window = SDL_CreateWindow("", 0, 0, WINDOW_WIDTH, WINDOW_HEIGHT, SDL_WINDOW_OPENGL);
        // Without a window this step is skipped, so that SDL_GetError still tells why the window
        // failed.
        _context = _window ? SDL_GL_CreateContext(_window) : nullptr;
        if (!_context)
            throw Error(SDL_GetError());
    }
    // A copy would delete the same context and window a second time.
    OwnContext(const OwnContext&) = delete;
    OwnContext& operator=(const OwnContext&) = delete;
    ~OwnContext()
    {
        SDL_GL_DeleteContext(_context);
        SDL_DestroyWindow(_window);
    }

    /// Makes this context current until the result goes.
    [[nodiscard]] auto enter() const
    {
        // The previous pair must be read before the switch, or the guard would restore this very
        // context.
        SDL_Window* window = SDL_GL_GetCurrentWindow();
        SDL_GLContext context = SDL_GL_GetCurrentContext();
        SDL_GL_MakeCurrent(_window, _context);
        return ScopeExit([window, context] { SDL_GL_MakeCurrent(window, context); });
    }
    SDL_Window* window() const { return _window; }

private:
    SDL_Window* _window = nullptr;
    SDL_GLContext _context = nullptr;
};

class BareGl : public Contender {
public:
    BareGl()
    {
        const auto restore = _context.enter();
        _program.emplace(gpu::ShaderFeatures{.textures = 1});
        _atlas = gpu::Texture::fromBitmapData(atlasPixels());
        std::vector<GLushort> indices;
        // Corners run top left, top right, bottom left, bottom right, and the two triangles share
        // the edge 1-2. Sprite 1 gets 4, 5, 6, 5, 7, 6. The highest index, 39999, fits GLushort;
        // beyond 16384 sprites it would wrap.
        for (int sprite = 0; sprite < SPRITE_COUNT; ++sprite)
            for (const int corner : {0, 1, 2, 1, 3, 2})
                indices.push_back(static_cast<GLushort>(4 * sprite + corner));

        glGenVertexArrays(1, &_vertexArray);
        glBindVertexArray(_vertexArray);
        glGenBuffers(2, _buffers);
        // The vertex array remembers its element buffer, so drawFrame gets the indices back by
        // binding the array alone. It does not remember the GL_ARRAY_BUFFER binding, which
        // drawFrame therefore makes again before it uploads.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _buffers[1]);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(indices) * sizeof(GLushort), indices.data(), GL_STATIC_DRAW);
        glBindBuffer(GL_ARRAY_BUFFER, _buffers[0]);
        gpu::Renderer::describeVertices();
    }

    ~BareGl() override
    {
        // The atlas's name means something only in this context.
        const auto restore = _context.enter();
        _atlas.reset();
    }

    void drawFrame(int frame) override
    {
        for (int sprite = 0; sprite < SPRITE_COUNT; ++sprite) {
            const Point position = spritePosition(sprite, frame);
            const Point region = spriteRegion(sprite).topLeft();
            for (int corner = 0; corner < 4; ++corner) {
                // The low bit of the corner chooses the side, the high bit the row. Sprite 17 in
                // frame 0 lies at (62.25, 701.25) with its region at (8, 8); its corner 3 becomes
                // (70.25, 709.25) with uv (0.125, 0.125).
                const Point offset = Point{corner % 2 ? 1.0 : 0.0, corner / 2 ? 1.0 : 0.0} * SPRITE_SIZE;
                const Point at = position + offset;
                const Point uv = (region + offset) * (1.0 / ATLAS_SIZE);
                _vertices[4 * sprite + corner] = {static_cast<float>(at.x), static_cast<float>(at.y),
                                                  static_cast<float>(uv.x), static_cast<float>(uv.y), 0xFFFFFFFF};
            }
        }
        const auto restore = _context.enter();
        glClear(GL_COLOR_BUFFER_BIT);
        _program->use(WINDOW_WIDTH, WINDOW_HEIGHT);
        _atlas->bind(0);
        glEnable(GL_BLEND);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glBindVertexArray(_vertexArray);
        glBindBuffer(GL_ARRAY_BUFFER, _buffers[0]);
        // Specifying the whole store anew lets the driver hand out other memory instead of waiting
        // for a draw that still reads the old.
        glBufferData(GL_ARRAY_BUFFER, std::ssize(_vertices) * sizeof(Vertex), _vertices.data(), GL_STREAM_DRAW);
        glDrawElements(GL_TRIANGLES, 6 * SPRITE_COUNT, GL_UNSIGNED_SHORT, nullptr);
        SDL_GL_SwapWindow(_context.window());
        // Must come before the guard goes, as glFinish waits for the current context only.
        glFinish();
    }

private:
    OwnContext _context;
    std::optional<gpu::ShaderProgram> _program;
    Ref<gpu::RootTexture> _atlas;
    // Allocated once and overwritten every frame, so that drawFrame needs no heap memory for its
    // vertices.
    std::vector<Vertex> _vertices = std::vector<Vertex>(4 * SPRITE_COUNT);
    GLuint _vertexArray = 0;
    GLuint _buffers[2] = {};
};

class SdlRenderer : public Contender {
public:
    SdlRenderer()
    {
        const auto restore = keepCurrentContext();
        // The hints must precede the calls that read them: the renderer's creation the first two,
        // the texture's the third. Naming a driver turns batching off by default, hence the
        // second.
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
        SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
        _window = SDL_CreateWindow("", 0, 0, WINDOW_WIDTH, WINDOW_HEIGHT, SDL_WINDOW_OPENGL);
        _renderer = _window ? SDL_CreateRenderer(_window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
        if (_renderer)
            _atlas = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, ATLAS_SIZE,
                                       ATLAS_SIZE);
        // One check serves all three steps, since a failed one leaves the later pointers null.
        if (!_atlas)
            throw Error(SDL_GetError());
        const gpu::BitmapData pixels = atlasPixels();
        SDL_UpdateTexture(_atlas, nullptr, pixels.pixels(), pixels.stride());
        SDL_SetTextureBlendMode(_atlas, SDL_BLENDMODE_BLEND);
    }

    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;
    /// The later measures must not share the machine with a window and a context that nothing draws to any more.
    ~SdlRenderer() override
    {
        // Destroying the renderer makes its context current.
        const auto restore = keepCurrentContext();
        // Destroying the renderer frees its textures as well, so the atlas has to go first, while
        // its pointer is still valid.
        SDL_DestroyTexture(_atlas);
        SDL_DestroyRenderer(_renderer);
        SDL_DestroyWindow(_window);
    }

    void drawFrame(int frame) override
    {
        const auto restore = keepCurrentContext();
        SDL_RenderClear(_renderer);
        for (int sprite = 0; sprite < SPRITE_COUNT; ++sprite) {
            const Point position = spritePosition(sprite, frame);
            const Rectangle region = spriteRegion(sprite);
            const SDL_Rect from{static_cast<int>(region.x), static_cast<int>(region.y), SPRITE_SIZE, SPRITE_SIZE};
            // The float rectangle keeps the quarter-pixel offset of the positions, which an
            // SDL_Rect would cut off.
            const SDL_FRect to{static_cast<float>(position.x), static_cast<float>(position.y), SPRITE_SIZE,
                               SPRITE_SIZE};
            SDL_RenderCopyF(_renderer, _atlas, &from, &to);
        }
        // With batching the copies are only queued until here; presenting submits them and swaps.
        // The renderer's context is still current afterwards, so glFinish waits for this frame.
        SDL_RenderPresent(_renderer);
        glFinish();
    }

private:
    SDL_Window* _window = nullptr;
    SDL_Renderer* _renderer = nullptr;
    SDL_Texture* _atlas = nullptr;
};

} // namespace

std::unique_ptr<Contender> createBareGl()
{
    return std::make_unique<BareGl>();
}

std::unique_ptr<Contender> createSdlRenderer()
{
    return std::make_unique<SdlRenderer>();
}

} // namespace mq::bench
