#pragma once

#include "platform/storage/Folders.h"
#include "util/content/cache/ICachedFileComplement.h"

namespace mq {

/// Remote files of one kind that keep copies in the device cache "ic_cache/". A fetch tries the server and the cache
/// in the kind's order and stores what the server gave. While it runs it keeps the object alive.
class CachedFile : public Object, public ICachedFileComplement {
public:
    static constexpr std::string_view METHOD_SERVER = "METHOD_SERVER";
    static constexpr std::string_view METHOD_CACHE = "METHOD_CACHE";
    static constexpr std::string_view METHOD_MIXED = "METHOD_MIXED";
    static constexpr std::string_view METHOD_FAILURE = "METHOD_FAILURE";

    /// The expected length in bytes by address. A stored copy of another length is passed over.
    static inline Value checksum;
    /// Fills the application's package instead: only the server is asked, and a failure throws.
    static inline bool buildMode = false;

    /// A further folder level; may be empty.
    std::string locale;

    /// The callback may run before this returns.
    virtual void getContent(const std::string& url, const ContentResultHandler& callback);
    void saveContent(const std::string& url, const CachedContent& content);

protected:
    /// With `keepsDigests` every stored copy has its digest beside it, and a copy that no longer matches it, or that
    /// has lost it, is passed over like one of the wrong length: damage that keeps the length would otherwise be
    /// served at every start.
    CachedFile(bool prioritizeCache, bool isEncrypted, std::string cacheSubPath, bool keepsDigests = false);

    /// The content's own bytes, when they are what its copy holds, so that the copy is written without copying them
    /// first; empty where the bytes to store have to be made.
    virtual Ref<const Bytes> storedAsTheyAre(const CachedContent&) const { return {}; }

    /// The table's length for the address, when it has one and `size` differs from it.
    static std::optional<std::string> lengthExpectedInstead(const std::string& url, std::size_t size);

private:
    std::vector<std::string_view> methods() const;
    /// Tries the first of the methods, and on failure the others.
    void acquire(const std::string& url, std::vector<std::string_view> methods, const ContentResultHandler& callback);
    void giveUp(const std::string& url, const ContentResultHandler& callback);

    Ref<const Bytes> bytesToStore(const CachedContent& content, const std::string& url) const;
    void aquireFromCache(const std::string& url, const ContentHandler& callback);
    void getFromFile(const storage::Path& file, const ContentHandler& callback, const std::string& sourceUrl);
    CachedContent decodeCopy(const storage::Path& file, Bytes bytes, const std::string& url);

    std::string cacheFolder() const;
    std::string nameInCache(const std::string& url) const;
    std::optional<storage::Path> fileUnder(const storage::Path& root, const std::string& url) const;
    Bytes applyCipher(Bytes bytes, const std::string& url) const;

    bool _prioritizeCache;
    bool _isEncrypted;
    std::string _cacheSubPath;
    bool _keepsDigests;
};

/// A cached file whose content is a tree, stored as JSON. The server's copy comes first.
class CachedJsonFile : public CachedFile {
protected:
    CachedJsonFile(bool isEncrypted, std::string cacheSubPath) : CachedFile(false, isEncrypted, std::move(cacheSubPath))
    {
    }

    Bytes contentToByteArray(const CachedContent& content) const override;
    CachedContent byteArrayToContent(Bytes bytes) const override;
};

} // namespace mq
