#pragma once

#include "platform/gpu/Texture.h"

#include <string>

namespace mq::display {

/// When a texture was made, and by whom.
struct TextureInfo {
    /// Set only on the copies that getInfos returns.
    Ref<gpu::Texture> texture;
    /// Milliseconds since the program started.
    std::int64_t creationStamp = 0;
    std::optional<std::string> creator;

    TextureInfo cloneWithTexture(Ref<gpu::Texture> live) const { return {std::move(live), creationStamp, creator}; }
    /// Negative when `a` is the older, 0 for two of the same millisecond: the order of getInfos.
    static std::int64_t copmareByCreationStamp(const TextureInfo& a, const TextureInfo& b)
    {
        return a.creationStamp - b.creationStamp;
    }
};

/// Lists the live textures for a developer, without keeping any alive.
class TextureTracker {
public:
    /// Recorded with new entries.
    static inline std::optional<std::string> currentCreator;

    /// A texture that is recorded again replaces its entry.
    static void addEntry(const Ref<gpu::Texture>& texture);
    /// Oldest first; two of the same millisecond in no fixed order.
    static std::vector<TextureInfo> getInfos();
};

} // namespace mq::display
