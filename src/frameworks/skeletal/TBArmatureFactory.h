#pragma once

#include "platform/skeletal/Factory.h"

namespace mq::display {

/// The factory of one asset library: it makes TBArmatures and TBFastArmatures, and still sprites of armatures.
class TBArmatureFactory : public skeletal::Factory {
public:
    /// The set-up pose as a tree of sprites and images named after the slots; empty for an unknown armature.
    Ref<gpu::Sprite> buildSpriteFromArmature(std::string_view name) const;
    bool hasTextureDisplay(std::string_view name) const { return getTexture(name) != nullptr; }
    /// Throws before the parse has completed.
    const skeletal::SkeletonData& getCurrentSceletonData() const { return *skeletonData(); }

protected:
    void onUnpacked(const skeletal::AssetFile& file) override;
    Ref<gpu::TextureAtlas> buildTextureAtlas(const skeletal::AtlasData& data, const std::string& url) override;
    Ref<skeletal::Armature> generateArmature(skeletal::ArmatureKind kind) override;

private:
    std::string _dataName;
};

} // namespace mq::display
