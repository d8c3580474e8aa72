/*
 * Puts one front before the two kinds of storage: create() picks the kind, and the calls for
 * pictures go straight through to it. Each cache also enters itself in a list of weak references
 * when it is constructed. The static calls walk that list to pause or resume every living cache,
 * or to pack the pages of those that asked for it.
 */
#include "display/textureCache/TextureCache.h"

#include "display/textureCache/GridTextureCacheData.h"
#include "display/textureCache/UnstructuredTextureCacheData.h"

#include <fmt/format.h>

namespace mq::display {

namespace {

// The id for the next cache; the first gets 0.
int lastCacheId = 0;

/// Observed only: the atlases of a closed dialog go when its last label does.
std::vector<Weak<TextureCache>>& activeCaches()
{
    static std::vector<Weak<TextureCache>> caches;
    // Drops the caches that are gone, so the loops below can use each entry without a check. As
    // this changes the list, nothing called in such a loop may construct a cache or come back
    // here.
    std::erase(caches, nullptr);
    return caches;
}

} // namespace

Ref<TextureCache> TextureCache::create(int width, int height, int elementWidth, int elementHeight, int padding,
                                       bool allowAddition)
{
    // One unknown size is enough for the free layout, and the other is then ignored. A size of 0
    // does not count as unknown: it leads to a grid without cells, which takes no picture.
    if (elementWidth == UNKNOWN_ELEMENT_SIZE || elementHeight == UNKNOWN_ELEMENT_SIZE)
        return mq::create<TextureCache>(
            mq::create<UnstructuredTextureCacheData>(width, height, padding, allowAddition));
    return mq::create<TextureCache>(
        mq::create<GridTextureCacheData>(width, height, elementWidth, elementHeight, padding, allowAddition));
}

TextureCache::TextureCache(Ref<BaseTextureCacheData> cacheData)
    : _cacheData(std::move(cacheData)), _cacheId(lastCacheId++)
{
    activeCaches().emplace_back(this);
}

void TextureCache::suspendAllCaches()
{
    for (const Weak<TextureCache>& cache : activeCaches())
        cache->pauseSyncWithGPU();
}

void TextureCache::resumeAllCaches()
{
    for (const Weak<TextureCache>& cache : activeCaches())
        cache->resumeSyncWithGPU();
}

void TextureCache::packPagesNotShown()
{
    for (const Weak<TextureCache>& cache : activeCaches()) {
        if (cache->_packsWhileNotShown)
            cache->_cacheData->packPagesNotShown();
    }
}

void TextureCache::pauseSyncWithGPU()
{
    _cacheData->suspend();
}

void TextureCache::resumeSyncWithGPU()
{
    _cacheData->resume();
}

UrlDescriptor TextureCache::autoGenDescriptor()
{
    // The counter sets the names of one cache apart: cache 3 gives AUTO_GEN_30, then AUTO_GEN_31.
    return UrlDescriptor(fmt::format("AUTO_GEN_{}{}", _cacheId, _lastAutoGenElementId++));
}

bool TextureCache::hasCacheElement(const BaseDescriptor& descriptor) const
{
    return _cacheData->hasCacheElement(descriptor);
}

Ref<TextureCacheElement> TextureCache::getCacheElement(const BaseDescriptor& descriptor)
{
    return _cacheData->getCacheElement(descriptor);
}

Ref<TextureCacheElement> TextureCache::createCacheElement(const gpu::BitmapData& bitmap,
                                                          const BaseDescriptor& descriptor)
{
    return _cacheData->createCacheElement(bitmap, descriptor);
}

void TextureCache::freeCacheElement(const Ref<TextureCacheElement>& element)
{
    _cacheData->freeCacheElement(element);
}

void TextureCache::makeFirstTextureAhead()
{
    _cacheData->makeFirstTextureAhead();
}

void TextureCache::sendWithoutReducedCopies()
{
    _cacheData->sendWithoutReducedCopies();
}

Signal1<const Ref<gpu::RootTexture>&>& TextureCache::onTextureCreated()
{
    return _cacheData->onTextureCreated;
}

Signal1<const Ref<gpu::RootTexture>&>& TextureCache::onTextureDestroyed()
{
    return _cacheData->onTextureDestroyed;
}

} // namespace mq::display
