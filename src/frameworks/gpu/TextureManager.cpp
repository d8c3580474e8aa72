/*
 * Keeps a map from texture name to the provider that registered it and passes each request on to
 * that provider. Providers have to be registered before their names can be found, and their list
 * of names is read only at that moment.
 */
#include "frameworks/gpu/TextureManager.h"

#include "platform/core/Error.h"

#include <fmt/format.h>

namespace mq::display {

void TextureManager::registerProvider(const Ref<ITextureProvider>& provider)
{
    for (const std::string& textureName : provider->getNames()) {
        // A new name gets an empty entry here, filled below. The throw needs a holder, so it
        // leaves no empty entry behind. Registering the same provider twice also counts as a
        // duplicate.
        Ref<ITextureProvider>& holder = _providerByTextureName[textureName];
        if (holder && !ignoreDuplicates)
            throw Error(fmt::format("Texture name '{}' exists in both {} and {}", textureName, holder->name(),
                                    provider->name()));
        holder = provider;
    }
}

Ref<gpu::Texture> TextureManager::getTexture(const std::string& name)
{
    const auto found = _providerByTextureName.find(name);
    if (found == _providerByTextureName.end())
        throw Error(fmt::format("Texture '{}' is not registered", name));
    return found->second->getTexture(name);
}

std::vector<std::string> TextureManager::getNames(std::string_view prefix, std::vector<std::string> result) const
{
    // The map is sorted, so matches are appended in name order after whatever the caller passed
    // in.
    for (const auto& [textureName, provider] : _providerByTextureName)
        if (textureName.starts_with(prefix))
            result.push_back(textureName);
    return result;
}

std::vector<TextureMeta> TextureManager::getNamesWithMeta(std::string_view prefix,
                                                          std::vector<TextureMeta> result) const
{
    for (const std::string& textureName : getNames(prefix))
        result.push_back({textureName, _providerByTextureName.at(textureName)->name()});
    return result;
}

} // namespace mq::display
