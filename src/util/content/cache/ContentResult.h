#pragma once

#include "platform/core/Bytes.h"
#include "platform/core/Handler.h"
#include "platform/core/Value.h"

namespace mq {

/// What a cached file holds: a tree or bytes, by its kind. Tests false when it is neither.
struct CachedContent {
    Value data;
    Ref<const Bytes> bytes;

    explicit operator bool() const { return data.truthy() || bytes; }
};

/// The answer of a fetch.
struct ContentResult {
    CachedContent content;
    /// How the content was had: one of CachedFile's method names.
    std::string_view method;
    std::string url;
};

using ContentResultHandler = Handler<const ContentResult&>;

} // namespace mq
