#pragma once

#include "util/content/loader/Content.h"

#include <map>
#include <optional>

namespace mq {

/// What has been loaded through it, by absolute address. It belongs to its caller and may fall back on parent caches.
class ContentLoaderCache {
public:
    /// The parents are searched in their order.
    explicit ContentLoaderCache(std::vector<Ref<ContentLoaderCache>> parents = {}) : _parents(std::move(parents)) {}

    /// Storing no value hides what the parents have under the key.
    void setItem(const std::string& key, std::optional<CacheSource> value) { _items[key] = std::move(value); }

    std::optional<CacheSource> getItem(const std::string& key) const
    {
        if (const auto own = _items.find(key); own != _items.end())
            return own->second;
        for (const Ref<ContentLoaderCache>& parent : _parents)
            if (std::optional<CacheSource> value = parent->getItem(key))
                return value;
        return std::nullopt;
    }

    /// Drops the items and the parents.
    void cleanup() { *this = ContentLoaderCache(); }

private:
    std::map<std::string, std::optional<CacheSource>> _items;
    std::vector<Ref<ContentLoaderCache>> _parents;
};

} // namespace mq
