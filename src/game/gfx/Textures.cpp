/*
 * Joins folder paths, spreads the provider down the tree and looks textures up by full name.
 */
#include "game/gfx/Textures.h"

#include "frameworks/gpu/ITextureProvider.h"

namespace mq::game {

TextureFolder::TextureFolder(TextureFolder* parent, const char* name)
{
    if (parent) {
        // "mc/" as the parent's path and "pic" as the name give "mc/pic/".
        _path = parent->_path + name + "/";
        parent->_folders.push_back(this);
    }
}

void TextureFolder::propagate(const Ref<display::ITextureProvider>& provider)
{
    _provider = provider;
    for (TextureFolder* folder : _folders)
        folder->propagate(provider);
}

Ref<gpu::Texture> TextureFolder::texture(const char* fileName) const
{
    return _provider->getTexture(_path + fileName);
}

} // namespace mq::game
