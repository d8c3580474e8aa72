#pragma once

#include "platform/gpu/Texture.h"

#include <string>

namespace mq::display {

/// A named source of textures.
class ITextureProvider {
public:
    virtual ~ITextureProvider() = default;

    /// For messages.
    virtual std::string name() const = 0;
    /// `result` with the names that begin with the prefix appended.
    virtual std::vector<std::string> getNames(std::string_view prefix = {},
                                              std::vector<std::string> result = {}) const = 0;
    virtual Ref<gpu::Texture> getTexture(const std::string& name) = 0;
};

} // namespace mq::display
