#pragma once

#include "util/content/loader/Content.h"

#include <optional>

/// The rules of each request type: which content fits it, and how that goes into a cache and comes out again.
namespace mq::ContentFactory {

/// These two throw for the one type that takes raw bytes.
bool testLoaderContentIsValidForType(const Ref<DisplayLoader>& loader, RequestType type);
/// Making a clip library stops and empties the loader's content.
LoadedContent getContentFromLoader(const Ref<DisplayLoader>& loader, RequestType type);

/// An error fits every type.
bool testCacheSourceIsValidForType(const CacheSource& source, RequestType type);
/// A source that does not fit the type gives the error "Cached data type is wrong".
LoadedContent createContentFromCacheSource(const CacheSource& source, RequestType type);
/// Nothing for the types that are never cached.
std::optional<CacheSource> extractCacheSourceFromContent(const LoadedContent& content, RequestType type);

} // namespace mq::ContentFactory
