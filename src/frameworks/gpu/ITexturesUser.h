#pragma once

#include "platform/core/Ref.h"

#include <vector>

namespace mq::gpu {
class Texture;
}

namespace mq::display {

/// Collects the textures that are to move into new atlases, and hands out their replacements.
class ITextureRegistry {
public:
    virtual ~ITextureRegistry() = default;

    /// A texture added several times is one source.
    virtual void addSourceTexture(const Ref<gpu::Texture>& texture) = 0;
    /// Every region of the source lies at the same coordinates in its replacement.
    virtual Ref<gpu::Texture> getDestTexture(const Ref<gpu::Texture>& texture) = 0;
};

/// A display object that can switch to copies of the textures it draws from.
class ITexturesUser {
public:
    virtual ~ITexturesUser() = default;

    /// Appends the users that this object stands for, and registers every texture that they draw from.
    virtual void extractUsersAndTextures(std::vector<Ref<ITexturesUser>>& users, ITextureRegistry& registry) = 0;
    /// Called once every source has its replacement.
    virtual void updateTextures(ITextureRegistry& registry) = 0;
};

} // namespace mq::display
