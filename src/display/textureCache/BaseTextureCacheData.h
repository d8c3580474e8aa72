#pragma once

#include "display/textureCache/TextureCacheElement.h"

#include <unordered_map>
#include <vector>

namespace mq::display {

/// The storage behind a TextureCache: its atlases, its elements with their usage counts, and the uploads.
/// Subclasses decide where a picture goes.
class BaseTextureCacheData : public Object {
public:
    Signal1<const Ref<gpu::RootTexture>&> onTextureCreated;
    /// Sent before the texture is disposed.
    Signal1<const Ref<gpu::RootTexture>&> onTextureDestroyed;

    BaseTextureCacheData(int sizeX, int sizeY, bool allowAddition);
    ~BaseTextureCacheData() override;

    bool hasCacheElement(const BaseDescriptor& descriptor) const;
    Ref<TextureCacheElement> getCacheElement(const BaseDescriptor& descriptor);
    Ref<TextureCacheElement> createCacheElement(const gpu::BitmapData& bitmap, const BaseDescriptor& descriptor);
    /// Ignores an element that is not in this storage.
    void freeCacheElement(Ref<TextureCacheElement> element);

    /// Does nothing once there is an atlas.
    void makeFirstTextureAhead();
    /// For the atlases made from now on.
    void sendWithoutReducedCopies() { _reducesWhenSent = false; }

    /// Packs the pages that wait to be shown (RootTexture::packAway()), with nothing waiting to be written to them.
    void packPagesNotShown();

    void suspend() { _isSuspended = true; }
    void resume();

protected:
    /// Pixels to be written at a place in an atlas.
    struct Piece {
        Point at;
        gpu::BitmapData pixels;
    };
    struct Atlas {
        /// Holds the only copy of the pixels: in main memory until it is sent, then in the driver.
        Ref<gpu::RootTexture> texture;
        std::vector<Ref<TextureCacheElement>> elements;
        /// What is yet to be written to the texture while the uploads are paused, in order.
        std::vector<Piece> waiting;
    };

    /// Throws for a picture that not even an empty atlas would take.
    virtual void checkFits(const gpu::BitmapData& bitmap) const = 0;
    /// Draws the picture into that atlas and returns its place, or nothing when there is no room.
    virtual std::optional<Rectangle> place(const gpu::BitmapData& bitmap, std::size_t atlas) = 0;
    /// The element that had this place has left the atlas.
    virtual void onPlaceFreed(const Rectangle& place, std::size_t atlas) = 0;
    virtual void addTexture();
    virtual void removeTexture(std::size_t atlas);

    /// Makes the atlas's page tall enough for pictures down to `rows` (with their gap), and moves what shows its
    /// pictures onto the taller page. A page begins as short as its first pictures allow and grows by doubling, up to
    /// the atlas's size.
    void makeRoomFor(Atlas& atlas, int rows);
    /// Writes the piece into the atlas, at once or when the uploads resume.
    void write(Atlas& atlas, Piece piece);
    /// The pixels of `area` of the atlas as they will be once the uploads resume.
    gpu::BitmapData pixelsIn(const Atlas& atlas, const Rectangle& area) const;

    /// What an atlas may hold; its page is as tall as what it holds needs.
    const int _sizeX;
    const int _sizeY;
    std::vector<Atlas> _atlases;

private:
    struct DescriptorHash {
        std::size_t operator()(const BaseDescriptor* descriptor) const { return descriptor->hash(); }
    };
    struct DescriptorEquality {
        bool operator()(const BaseDescriptor* query, const BaseDescriptor* stored) const
        {
            return query == stored || stored->isEquals(*query);
        }
    };

    void flush();
    int pageHeightFor(int rows) const;

    const bool _allowAddition;
    /// Each key is owned by its element.
    std::unordered_map<const BaseDescriptor*, Ref<TextureCacheElement>, DescriptorHash, DescriptorEquality>
        _cacheElementByDescriptor;
    bool _isSuspended = false;
    bool _reducesWhenSent = true;
};

} // namespace mq::display
