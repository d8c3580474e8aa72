#include "display/textureCache/BaseTextureCacheData.h"

#include "platform/core/Error.h"

namespace mq::display {

BaseTextureCacheData::BaseTextureCacheData(int sizeX, int sizeY, bool allowAddition)
    : _sizeX(sizeX), _sizeY(sizeY), _allowAddition(allowAddition)
{
}

bool BaseTextureCacheData::hasCacheElement(const BaseDescriptor& descriptor) const
{
    return _cacheElementByDescriptor.contains(&descriptor);
}

Ref<TextureCacheElement> BaseTextureCacheData::getCacheElement(const BaseDescriptor& descriptor)
{
    const auto found = _cacheElementByDescriptor.find(&descriptor);
    if (found == _cacheElementByDescriptor.end())
        return nullptr;
    ++found->second->_usages;
    return found->second;
}

Ref<TextureCacheElement> BaseTextureCacheData::createCacheElement(const gpu::BitmapData& bitmap,
                                                                  const BaseDescriptor& descriptor)
{
    if (Ref<TextureCacheElement> existing = getCacheElement(descriptor))
        return existing;
    checkFits(bitmap);
    for (std::size_t index = 0;; ++index) {
        if (index == _atlases.size())
            addTexture();
        if (const std::optional<Rectangle> region = place(bitmap, index)) {
            Atlas& atlas = _atlases[index];
            const auto element = create<TextureCacheElement>(this, descriptor.clone(),
                                                             gpu::Texture::fromTexture(atlas.texture, *region));
            atlas.elements.push_back(element);
            _cacheElementByDescriptor.emplace(&element->descriptor(), element);
            return element;
        }
    }
}

void BaseTextureCacheData::freeCacheElement(Ref<TextureCacheElement> element)
{
    if (!element || element->_cache != this || --element->_usages > 0)
        return;
    element->_cache.reset();
    element->texture()->dispose();
    _cacheElementByDescriptor.erase(&element->descriptor());

    std::size_t index = 0;
    while (_atlases[index].texture != element->texture()->root())
        ++index;
    std::erase(_atlases[index].elements, element);
    onPlaceFreed(element->textureRect(), index);
    if (_atlases[index].elements.empty() && _atlases.size() > 1)
        removeTexture(index);
}

void BaseTextureCacheData::addTexture()
{
    if (!_atlases.empty() && !_allowAddition)
        throw Error("BaseTextureCacheData -> addTexture: Cache not allowed to add more than 1 texture!");
    const Ref<gpu::RootTexture> texture = gpu::Texture::empty(_sizeX, _sizeY);
    _atlases.push_back({texture, gpu::BitmapData(_sizeX, _sizeY)});
    onTextureCreated.send(texture);
}

void BaseTextureCacheData::removeTexture(std::size_t atlas)
{
    const Ref<gpu::RootTexture> texture = _atlases[atlas].texture;
    onTextureDestroyed.send(texture);
    texture->dispose();
    _atlases.erase(_atlases.begin() + atlas);
}

void BaseTextureCacheData::upload(Atlas& atlas, const Rectangle& area)
{
    atlas.notUploaded = atlas.notUploaded.united(area);
    if (!_isSuspended)
        flush();
}

void BaseTextureCacheData::resume()
{
    _isSuspended = false;
    flush();
}

void BaseTextureCacheData::flush()
{
    for (Atlas& atlas : _atlases) {
        if (!atlas.notUploaded.isEmpty())
            atlas.texture->uploadBitmapData(atlas.bitmap, std::exchange(atlas.notUploaded, {}));
    }
}

} // namespace mq::display
