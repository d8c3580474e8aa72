#include "platform/skeletal/Factory.h"

#include "platform/runtime/Runtime.h"

#include <algorithm>

namespace mq::skeletal {

void Factory::parseData(Bytes content, std::string url, const Handler<>& onComplete)
{
    runtime::callAfterFrames(
        1, unowned([self = Ref(this), content = std::move(content), url = std::move(url), onComplete] {
            self->parse(content, url);
            onComplete();
        }));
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
