#pragma once

#include "frameworks/gpu/ITextureProvider.h"

#include <map>

namespace mq::display {

/// A registered name and where it comes from.
struct TextureMeta {
    std::string textureName;
    std::string providerName;

    bool operator==(const TextureMeta&) const = default;
};

class ITextureManager : public ITextureProvider {
public:
    virtual void registerProvider(const Ref<ITextureProvider>& provider) = 0;
    virtual std::vector<TextureMeta> getNamesWithMeta(std::string_view prefix = {},
                                                      std::vector<TextureMeta> result = {}) const = 0;
};

/// Joins the textures of several asset libraries into one name space.
class TextureManager : public Object, public ITextureManager {
public:
    /// Lets a later provider take a name over instead of being refused.
    static inline bool ignoreDuplicates = false;

    std::string name() const override { return "TextureManager"; }

    /// Throws at the first name that is taken; the names before it stay registered.
    void registerProvider(const Ref<ITextureProvider>& provider) override;

    bool hasTexture(const std::string& name) const { return _providerByTextureName.contains(name); }
    /// Throws for a name that nobody registered.
    Ref<gpu::Texture> getTexture(const std::string& name) override;
    std::vector<std::string> getNames(std::string_view prefix = {},
                                      std::vector<std::string> result = {}) const override;
    std::vector<TextureMeta> getNamesWithMeta(std::string_view prefix = {},
                                              std::vector<TextureMeta> result = {}) const override;

private:
    std::map<std::string, Ref<ITextureProvider>> _providerByTextureName;
};

} // namespace mq::display
