#pragma once

#include "platform/gpu/Texture.h"

#include <map>
#include <string>

namespace mq::gpu {

/// Named regions of one texture.
class TextureAtlas : public Object {
public:
    explicit TextureAtlas(Ref<Texture> texture) : _texture(std::move(texture)) {}

    const Ref<Texture>& texture() const { return _texture; }

    /// Replaces a region of that name. See SubTexture for `frame`.
    void addRegion(const std::string& name, const Rectangle& region, const std::optional<Rectangle>& frame = {});
    /// A region made elsewhere, of the atlas's texture, such as one drawn from a shared page.
    void addRegion(const std::string& name, Ref<SubTexture> region) { _regions[name] = std::move(region); }
    /// Empty for an unknown name.
    Ref<SubTexture> getTexture(std::string_view name) const;
    /// Sorted.
    std::vector<std::string> getNames(std::string_view prefix = {}) const;

    void dispose() { _texture->dispose(); }

private:
    Ref<Texture> _texture;
    std::map<std::string, Ref<SubTexture>, std::less<>> _regions;
};

} // namespace mq::gpu
