/*
 * Supplies the game's armature classes to the general skeletal factory, labels atlas textures for
 * TextureTracker, and assembles still sprites straight from the parsed data, without building an
 * armature. onUnpacked() stores the skeleton name that buildTextureAtlas() later puts in the
 * label.
 */
#include "frameworks/skeletal/TBArmatureFactory.h"

#include "frameworks/gpu/texture/browser/TextureTracker.h"
#include "frameworks/skeletal/TBArmature.h"
#include "platform/core/ScopeExit.h"

namespace mq::display {

using namespace skeletal;

Ref<gpu::Sprite> TBArmatureFactory::buildSpriteFromArmature(std::string_view name) const
{
    const ArmatureData* armature = skeletonData() ? skeletonData()->getArmatureData(name) : nullptr;
    if (!armature)
        return nullptr;

    const auto sprite = create<gpu::Sprite>();
    sprite->setName(armature->name);
    for (std::size_t i = 0; i < armature->slots.size(); ++i) {
        // The skin's slots run parallel to the armature's, so one index serves both. A slot
        // without displays adds no child; otherwise only its first display is used.
        if (armature->skin.slots[i].empty())
            continue;
        const SlotData& slot = armature->slots[i];
        const DisplayData& display = armature->skin.slots[i].front();
        Ref<gpu::DisplayObject> child;
        if (display.kind == DisplayKind::Armature)
            child = buildSpriteFromArmature(display.name);
        else
            child = getTextureDisplay(display.name);
        child->setName(slot.name);
        // The display's own transform applies first, then that of the slot's parent bone.
        child->setTransformationMatrix(
            display.toMatrix().then(armature->getBoneData(slot.parent)->transform.toMatrix()));
        sprite->addChild(child);
    }
    return sprite;
}

void TBArmatureFactory::onUnpacked(const AssetFile& file)
{
    scaleForTexture = file.scale.value_or(scaleForTexture);
    _dataName = file.skeleton.name;
}

Ref<gpu::TextureAtlas> TBArmatureFactory::buildTextureAtlas(const AtlasData& data, const std::string& url)
{
    TextureTracker::currentCreator = "Skeletal (" + _dataName + ")";
    // Clears the shared label even when the base call throws, so later textures are not credited
    // to this skeleton.
    const ScopeExit reset([] { TextureTracker::currentCreator.reset(); });
    return Factory::buildTextureAtlas(data, url);
}

Ref<Armature> TBArmatureFactory::generateArmature(ArmatureKind kind)
{
    if (kind == ArmatureKind::Fast)
        return create<TBFastArmature>();
    return create<TBArmature>();
}

} // namespace mq::display
