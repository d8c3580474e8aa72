#pragma once

#include "display/textureCache/TextureCacheElement.h"
#include "display/textureCache/UrlDescriptor.h"

namespace mq::display {

/// An atlas, filled at run time, that many small pictures share so that they are drawn in one batch. Pictures with
/// equal descriptors are stored once.
///
///     _labels = TextureCache::create(1024, 1024, TextureCache::UNKNOWN_ELEMENT_SIZE,
///                                    TextureCache::UNKNOWN_ELEMENT_SIZE, 2);
class TextureCache : public Object {
public:
    static constexpr int UNKNOWN_ELEMENT_SIZE = -1;
    static constexpr int DEFAULT_PADDING = 0;

    /// With both element sizes the atlas is a grid of such cells; otherwise it takes pictures of any size. Only with
    /// `allowAddition` does a full cache add another atlas.
    static Ref<TextureCache> create(int width, int height, int elementWidth = UNKNOWN_ELEMENT_SIZE,
                                    int elementHeight = UNKNOWN_ELEMENT_SIZE, int padding = DEFAULT_PADDING,
                                    bool allowAddition = false);

    explicit TextureCache(Ref<BaseTextureCacheData> cacheData);

    /// While uploads are paused new pictures have their size but do not show. Pauses are not counted: one resume ends
    /// them all, so callers need not pair them.
    static void suspendAllCaches();
    static void resumeAllCaches();
    void pauseSyncWithGPU();
    void resumeSyncWithGPU();

    /// A new name on every call, for a picture that nobody shares.
    UrlDescriptor autoGenDescriptor();

    bool hasCacheElement(const BaseDescriptor& descriptor) const;
    /// Counts one more usage; empty when there is no such element.
    Ref<TextureCacheElement> getCacheElement(const BaseDescriptor& descriptor);
    /// Like getCacheElement when the descriptor is known. Throws when there is no room for the bitmap.
    Ref<TextureCacheElement> createCacheElement(const gpu::BitmapData& bitmap, const BaseDescriptor& descriptor);
    void freeCacheElement(const Ref<TextureCacheElement>& element);
    /// Makes the first atlas now, for pictures that are on their way: a frame with time to spare then sends it to the
    /// GPU, rather than the frame that draws them.
    void makeFirstTextureAhead();
    /// For pictures that are never drawn small: the atlases made from now on are sent without room for reduced copies,
    /// a quarter less of the driver's memory. A drawing that needs them after all makes them then, the same.
    void sendWithoutReducedCopies();

    /// For the labels of screens that are seldom shown, which may be prepared long before they are, if ever: the
    /// pages that no screen has shown yet are packed by packPagesNotShown(), and unpacked by the first frame that
    /// shows one.
    void packWhileNotShown() { _packsWhileNotShown = true; }
    /// Packs the pages that wait to be shown, of every cache that packWhileNotShown() asked for it: as a battle begins
    /// to load, whose pictures would stand beside them.
    static void packPagesNotShown();

    Signal1<const Ref<gpu::RootTexture>&>& onTextureCreated();
    Signal1<const Ref<gpu::RootTexture>&>& onTextureDestroyed();

private:
    Ref<BaseTextureCacheData> _cacheData;
    int _cacheId;
    int _lastAutoGenElementId = 0;
    bool _packsWhileNotShown = false;
};

} // namespace mq::display
