/*
 * Keeps a static list of weak texture references with their creation data, pruned on each addition
 * and copied out sorted by age.
 */
#include "frameworks/gpu/texture/browser/TextureTracker.h"

#include "platform/runtime/Runtime.h"

#include <algorithm>

namespace mq::display {

namespace {

struct Entry {
    Weak<gpu::Texture> texture;
    TextureInfo info;
};

std::vector<Entry>& entries()
{
    static std::vector<Entry> list;
    return list;
}

} // namespace

void TextureTracker::addEntry(const Ref<gpu::Texture>& texture)
{
    // Also drops the entry of this same texture, so recording it again gives it a new time stamp.
    std::erase_if(entries(), [&](const Entry& entry) { return !entry.texture || entry.texture == texture.get(); });
    // The info's own texture stays null, since a strong reference there would keep the texture
    // alive.
    entries().push_back({texture, {nullptr, runtime::getTimer(), currentCreator}});
}

std::vector<TextureInfo> TextureTracker::getInfos()
{
    std::vector<TextureInfo> infos;
    for (const Entry& entry : entries())
        if (entry.texture)
            infos.push_back(entry.info.cloneWithTexture(entry.texture.lock()));
    std::ranges::stable_sort(infos, [](const TextureInfo& a, const TextureInfo& b) {
        return TextureInfo::copmareByCreationStamp(a, b) < 0;
    });
    return infos;
}

} // namespace mq::display
