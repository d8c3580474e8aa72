#pragma once

#include "util/content/cache/ContentResult.h"

namespace mq {

/// What is particular to one kind of cached file.
class ICachedFileComplement {
public:
    /// Receives empty content when there is none to be had.
    using ContentHandler = Handler<const CachedContent&>;

    virtual ~ICachedFileComplement() = default;

protected:
    /// Fetches the server's copy.
    virtual void aquireFromOutside(const std::string& url, const ContentHandler& callback) = 0;
    virtual Bytes contentToByteArray(const CachedContent& content) const = 0;
    /// Throws Error for bytes that are no such content.
    virtual CachedContent byteArrayToContent(Bytes bytes) const = 0;

    /// A copy is not usable; `where` names it.
    virtual void onFileLoadError(const std::string& where, const std::string& error) = 0;
    /// Every method has failed.
    virtual void onFailedToGetResource(const std::string& url) = 0;
};

} // namespace mq
