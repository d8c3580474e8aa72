#pragma once

#include "display/textureCache/BaseDescriptor.h"
#include "platform/gpu/Texture.h"

namespace mq::display {

class BaseTextureCacheData;

/// One picture in a texture cache. Whoever gets or creates it frees it once; after the last free its place is reused.
class TextureCacheElement : public Object {
public:
    TextureCacheElement(Weak<BaseTextureCacheData> cache, Ref<const BaseDescriptor> descriptor,
                        Ref<gpu::SubTexture> texture);

    /// Its region changes in place when the atlas is repacked.
    const Ref<gpu::SubTexture>& texture() const { return _texture; }
    /// In the atlas's pixels.
    const Rectangle& textureRect() const { return _texture->region(); }
    const BaseDescriptor& descriptor() const { return *_descriptor; }

    void free();

private:
    friend class BaseTextureCacheData;

    /// Empty after the last free.
    Weak<BaseTextureCacheData> _cache;
    Ref<const BaseDescriptor> _descriptor;
    Ref<gpu::SubTexture> _texture;
    int _usages = 1;
};

} // namespace mq::display
