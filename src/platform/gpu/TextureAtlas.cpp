/*
 * Keeps the regions of one texture under sorted names, so that the names sharing a prefix form one
 * unbroken run.
 */
#include "platform/gpu/TextureAtlas.h"

namespace mq::gpu {

void TextureAtlas::addRegion(const std::string& name, const Rectangle& region, const std::optional<Rectangle>& frame)
{
    _regions[name] = Texture::fromTexture(_texture, region, frame);
}

Ref<SubTexture> TextureAtlas::getTexture(std::string_view name) const
{
    const auto found = _regions.find(name);
    return found == _regions.end() ? nullptr : found->second;
}

std::vector<std::string> TextureAtlas::getNames(std::string_view prefix) const
{
    std::vector<std::string> names;
    // For "ab" among "aa", "ab1" and "b", the walk starts at "ab1" and stops at "b".
    for (auto at = _regions.lower_bound(prefix); at != _regions.end() && at->first.starts_with(prefix); ++at)
        names.push_back(at->first);
    return names;
}

} // namespace mq::gpu
