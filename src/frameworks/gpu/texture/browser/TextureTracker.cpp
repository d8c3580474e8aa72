#include "frameworks/gpu/texture/browser/TextureTracker.h"

#include "platform/runtime/Runtime.h"

namespace mq::display {

namespace {

struct Entry {
    Weak<gpu::Texture> texture;
    TextureInfo info;
};

/// In the order of recording, which is that of the stamps.
std::vector<Entry>& entries()
{
    static std::vector<Entry> list;
    return list;
}

} // namespace

void TextureTracker::addEntry(const Ref<gpu::Texture>& texture)
{
    std::erase_if(entries(), [&](const Entry& entry) { return !entry.texture || entry.texture == texture.get(); });
    entries().push_back({texture, {nullptr, runtime::getTimer(), currentCreator}});
}

std::vector<TextureInfo> TextureTracker::getInfos()
{
    std::vector<TextureInfo> infos;
    for (const Entry& entry : entries())
        if (entry.texture)
            infos.push_back(entry.info.cloneWithTexture(entry.texture.lock()));
    return infos;
}

} // namespace mq::display
