/*
 * Ties one picture to the storage that holds it: free() hands the element back there, and does
 * nothing once the weak reference is empty.
 */
#include "display/textureCache/TextureCacheElement.h"

#include "display/textureCache/BaseTextureCacheData.h"

namespace mq::display {

TextureCacheElement::TextureCacheElement(Weak<BaseTextureCacheData> cache, Ref<const BaseDescriptor> descriptor,
                                         Ref<gpu::SubTexture> texture)
    : _cache(std::move(cache)), _descriptor(std::move(descriptor)), _texture(std::move(texture))
{
}

void TextureCacheElement::free()
{
    if (_cache)
        _cache->freeCacheElement(this);
}

} // namespace mq::display
