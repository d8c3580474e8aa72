// What the display list costs over the bare drawing of the same quads, and what a full screen of pictures costs.

#include "bench/draw/Baselines.h"
#include "platform/gpu/Engine.h"
#include "platform/gpu/Image.h"
#include "platform/gpu/Renderer.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/Settings.h"
#include "platform/runtime/Stage.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include <chrono>
#include <cstdlib>
#include <malloc.h>

namespace {

/// Of the main thread only: the driver's own threads are not the game's doing.
thread_local std::int64_t allocations = 0;

} // namespace

void* operator new(std::size_t size)
{
    ++allocations;
    if (void* memory = std::malloc(std::max<std::size_t>(size, 1)))
        return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}

namespace mq::bench {

namespace {

constexpr int WARM_UP_FRAMES = 10;
constexpr int MEASURED_FRAMES = 300;
/// Far above what any contender's frame frees at once.
constexpr int HEAP_TRIM_THRESHOLD = 64 << 20;

/// A scene that is drawn by whole frames of the runtime, while it is the only child of the stage.
class Scene : public Contender {
public:
    explicit Scene(Ref<gpu::Engine> engine) : _engine(std::move(engine)) {}

    void drawFrame(int) override
    {
        if (!content->parent()) {
            _engine->root()->removeChildren();
            _engine->root()->addChild(content);
        }
        runtime::runFrame();
        glFinish();
    }

protected:
    const Ref<gpu::Sprite> content = create<gpu::Sprite>();

private:
    Ref<gpu::Engine> _engine;
};

class SwarmScene : public Scene {
public:
    explicit SwarmScene(Ref<gpu::Engine> engine) : Scene(std::move(engine))
    {
        const auto atlas = gpu::Texture::fromBitmapData(atlasPixels());
        std::vector<Ref<gpu::Texture>> regions;
        for (int region = 0; region < ATLAS_SIZE * ATLAS_SIZE / (SPRITE_SIZE * SPRITE_SIZE); ++region)
            regions.push_back(gpu::Texture::fromTexture(atlas, spriteRegion(region)));
        for (std::size_t sprite = 0; sprite < SPRITE_COUNT; ++sprite)
            content->addChild(create<gpu::Image>(regions[sprite % regions.size()]));
    }

    void drawFrame(int frame) override
    {
        for (int sprite = 0; sprite < SPRITE_COUNT; ++sprite)
            content->children()[sprite]->setPosition(spritePosition(sprite, frame));
        Scene::drawFrame(frame);
    }
};

/// Three translucent pictures over the whole window, at a fraction of their size: the fill of a busy screen.
class FullScreenScene : public Scene {
public:
    FullScreenScene(Ref<gpu::Engine> engine, int reduction) : Scene(std::move(engine))
    {
        content->setScale(1.0 / reduction);
        for (const std::uint32_t color : {0xFF204060, 0x80FF8000, 0xA000FF80})
            content->addChild(create<gpu::Image>(
                gpu::Texture::fromBitmapData({reduction * WINDOW_WIDTH, reduction * WINDOW_HEIGHT, color})));
    }
};

/// The contenders take turns frame by frame, so that a busy machine slows them alike, and each frame another one
/// begins, so that each follows each equally often: what one leaves behind in the caches and the driver then costs
/// them all alike.
std::vector<double> medianFrameMilliseconds(const std::vector<Contender*>& contenders)
{
    std::vector<std::vector<double>> times(contenders.size());
    for (int frame = 0; frame < WARM_UP_FRAMES + MEASURED_FRAMES; ++frame) {
        for (std::size_t turn = 0; turn < contenders.size(); ++turn) {
            const std::size_t i = (frame + turn) % contenders.size();
            const auto start = std::chrono::steady_clock::now();
            contenders[i]->drawFrame(frame);
            const std::chrono::duration<double, std::milli> taken = std::chrono::steady_clock::now() - start;
            if (frame >= WARM_UP_FRAMES)
                times[i].push_back(taken.count());
        }
    }
    std::vector<double> medians;
    for (std::vector<double>& series : times) {
        std::sort(series.begin(), series.end());
        medians.push_back(series[series.size() / 2]);
    }
    return medians;
}

void report(std::string_view name, double value, std::string_view unit)
{
    fmt::print("draw.{} {:.2f} {}\n", name, value, unit);
}

void measureSwarm(const Ref<gpu::Engine>& engine)
{
    SwarmScene swarm(engine);
    const auto bareGl = createBareGl();
    const auto sdlRenderer = createSdlRenderer();
    const std::vector<double> times = medianFrameMilliseconds({&swarm, bareGl.get(), sdlRenderer.get()});
    report("display_list", times[0], "ms");
    report("bare_gl", times[1], "ms");
    report("sdl_renderer", times[2], "ms");
    report("vs_bare_gl", times[0] / times[1], "x");
    report("vs_sdl_renderer", times[0] / times[2], "x");

    swarm.drawFrame(0);
    const std::int64_t callsBefore = gpu::Renderer::instance().drawCalls();
    const std::int64_t allocationsBefore = allocations;
    swarm.drawFrame(1);
    const std::int64_t allocated = allocations - allocationsBefore;
    report("calls_per_frame", static_cast<double>(gpu::Renderer::instance().drawCalls() - callsBefore), "calls");
    report("allocations_per_frame", static_cast<double>(allocated), "allocations");
}

void run()
{
    // The C library hands the top of its heap back to the system whenever a free leaves more than a threshold there,
    // and it raises that threshold only after some large block happens to come and go. Left to itself, a contender
    // whose driver frees a big buffer every frame pays for fresh zeroed pages every frame, or not, depending on what
    // ran earlier in the process. A fixed threshold measures every contender with the same heap.
    mallopt(M_TRIM_THRESHOLD, HEAP_TRIM_THRESHOLD);
    runtime::settings().windowWidth = WINDOW_WIDTH;
    runtime::settings().windowHeight = WINDOW_HEIGHT;
    runtime::Stage::instance().openWindow("Drawing benchmark");
    const auto engine = create<gpu::Engine>([] { return create<gpu::Sprite>(); });
    engine->start();
    runtime::runFrame();

    measureSwarm(engine);
    FullScreenScene halved(engine, 2);
    report("three_full_screens", medianFrameMilliseconds({&halved})[0], "ms");
    FullScreenScene mipmapped(engine, 3);
    report("three_full_screens_mipmapped", medianFrameMilliseconds({&mipmapped})[0], "ms");
}

} // namespace

} // namespace mq::bench

int main()
{
    mq::bench::run();
    mq::runtime::exitProcess(0);
}
