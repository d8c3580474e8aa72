#include "platform/skeletal/Factory.h"

#include "platform/runtime/Runtime.h"

#include <algorithm>
#include <deque>

namespace mq::skeletal {

namespace {

/// A frame that has spent this many milliseconds on parsing leaves the rest of the queue to the next one. A parse
/// decodes a whole atlas picture, and a screen that asks for a dozen files at once would otherwise stall its first
/// frame for all of them. On the virtual clock no time passes within a frame, so there every waiting parse runs in
/// the next frame, as each file always has.
constexpr std::int64_t PARSE_TIME_PER_FRAME = 20;

/// Parses wait here in the order in which they were asked for.
struct WaitingParses {
    std::deque<Handler<>> parses;
    bool isScheduled = false;
};

WaitingParses& waiting()
{
    static WaitingParses queue;
    return queue;
}

void runWaitingParses();

void scheduleWaitingParses()
{
    if (!std::exchange(waiting().isScheduled, true))
        runtime::callAfterFrames(1, unowned(&runWaitingParses));
}

void runWaitingParses()
{
    WaitingParses& queue = waiting();
    queue.isScheduled = false;
    // What these parses ask for in turn waits for the next frame.
    const std::int64_t start = runtime::getTimer();
    const std::size_t count = queue.parses.size();
    for (std::size_t done = 0; done < count && (done == 0 || runtime::getTimer() - start < PARSE_TIME_PER_FRAME);
         ++done) {
        const Handler<> parse = std::move(queue.parses.front());
        queue.parses.pop_front();
        runtime::guarded(parse);
    }
    if (!queue.parses.empty())
        scheduleWaitingParses();
}

} // namespace

void Factory::parseData(Bytes content, std::string url, const Handler<>& onComplete)
{
    waiting().parses.push_back(
        unowned([self = Ref(this), content = std::move(content), url = std::move(url), onComplete] {
            self->parse(content, url);
            onComplete();
        }));
    scheduleWaitingParses();
}

void Factory::parse(ByteView content, const std::string& url)
{
    AssetFile file = readAssetFile(content, url);
    onUnpacked(file);
    _atlas = buildTextureAtlas(file.atlas, url);
    _skeleton = create<SkeletonData>(std::move(file.skeleton));
    _textureNames.clear();
    for (AtlasRegion& region : file.atlas.regions)
        _textureNames.push_back(std::move(region.name));
}

Ref<gpu::TextureAtlas> Factory::buildTextureAtlas(const AtlasData& data, const std::string& url)
{
    gpu::BitmapData pixels = gpu::BitmapData::fromPng(data.png, url);
    if (pixels.width() != data.width || pixels.height() != data.height ||
        std::max(data.width, data.height) > gpu::Texture::MAX_SIZE)
        throw AssetError("Can't read asset library " + url + ": its atlas picture has a wrong size");

    const double scale = scaleForTexture;
    const auto inUnits = [scale](int x, int y, int width, int height) {
        return Rectangle{x / scale, y / scale, width / scale, height / scale};
    };
    const auto atlas = create<gpu::TextureAtlas>(gpu::Texture::fromBitmapData(std::move(pixels), scale));
    for (const AtlasRegion& region : data.regions) {
        std::optional<Rectangle> frame;
        if (region.isTrimmed())
            frame = inUnits(-region.trimLeft, -region.trimTop, region.fullWidth, region.fullHeight);
        atlas->addRegion(region.name, inUnits(region.x, region.y, region.width, region.height), frame);
    }
    return atlas;
}

Ref<gpu::Texture> Factory::getTexture(std::string_view name) const
{
    return _atlas ? _atlas->getTexture(name) : nullptr;
}

Ref<gpu::Image> Factory::getTextureDisplay(std::string_view name) const
{
    const Ref<gpu::Texture> texture = getTexture(name);
    return texture ? create<gpu::Image>(texture) : nullptr;
}

Ref<Armature> Factory::buildArmature(std::string_view name, ArmatureKind kind)
{
    const ArmatureData* data = _skeleton ? _skeleton->getArmatureData(name) : nullptr;
    if (!data)
        return nullptr;
    const Ref<Armature> armature = generateArmature(kind);
    armature->build(this, Ref<const ArmatureData>(_skeleton, data), kind);
    return armature;
}

Ref<Armature> Factory::generateArmature(ArmatureKind)
{
    return create<Armature>(create<gpu::Sprite>());
}

} // namespace mq::skeletal
