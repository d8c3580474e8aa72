/*
 * Fetches content by trying a list of methods one after another, and keeps copies of what the
 * server gave. A fetch starts in getContent, and each failed attempt calls acquire again with a
 * shorter list until something answers or the list is empty. A stored copy goes through its checks
 * and the cipher before it is decoded, and a failure in any of them counts as empty content, which
 * moves the fetch on to the next method. Writes are handed to the shared saver, so the callback
 * does not wait for them. The locale and the address decide both the file's place and its cipher
 * key.
 */
#include "util/content/cache/CachedFile.h"

#include "platform/codec/Digest.h"
#include "platform/codec/Rc4.h"
#include "platform/core/Json.h"
#include "platform/runtime/Settings.h"
#include "platform/storage/Files.h"
#include "util/content/cache/CacheSaver.h"
#include "util/content/cache/CachedFileDebugger.h"
#include "util/log/ILogger.h"

#include <fmt/format.h>

namespace mq {

namespace {

storage::Path digestFileOf(const storage::Path& file)
{
    // The suffix is added to the whole name, extension included: "a.png" has its digest in
    // "a.png.sha256".
    return storage::Path(file.string() + ".sha256");
}

/// Throws for a copy whose digest differs, and for a copy of the game's own without one (stored by a version that kept
/// no digests, or whose digest was lost): damage that keeps the length is told by nothing else, and would be served
/// at every start. Copies that come with the program have none.
void checkDigest(const storage::Path& file, ByteView bytes, bool isStoredByTheGame, const std::string& url)
{
    const storage::Path digestFile = digestFileOf(file);
    if (!storage::fileExists(digestFile)) {
        if (isStoredByTheGame)
            throw Error("Cached file has no digest. URL:" + url);
        return;
    }
    if (asText(storage::readFile(digestFile)) != codec::sha256Hex(bytes))
        throw Error("Cached file digest failed. URL:" + url);
}

} // namespace

CachedFile::CachedFile(bool prioritizeCache, bool isEncrypted, std::string cacheSubPath, bool keepsDigests)
    : _prioritizeCache(prioritizeCache), _isEncrypted(isEncrypted), _cacheSubPath(std::move(cacheSubPath)),
      _keepsDigests(keepsDigests)
{
}

void CachedFile::getContent(const std::string& url, const ContentResultHandler& callback)
{
    // Throws for a repeated address that the tally does not allow, before any attempt has begun.
    CachedFileDebugger::gets().add(url);
    acquire(url, methods(), callback);
}

std::vector<std::string_view> CachedFile::methods() const
{
    if (buildMode)
        return {METHOD_SERVER};
    if (_prioritizeCache)
        return {METHOD_CACHE, METHOD_SERVER};
    // The order matters, as acquire takes from the front: here the cache is only read once the
    // server has failed.
    return {METHOD_SERVER, METHOD_CACHE};
}

void CachedFile::acquire(const std::string& url, std::vector<std::string_view> methods,
                         const ContentResultHandler& callback)
{
    if (methods.empty())
        return giveUp(url, callback);
    const std::string_view method = methods.front();
    // The list is this call's own copy, so what remains is exactly what is still to be tried. With
    // server and cache, a failed server leaves {cache}, and a failed cache leaves {}, which ends
    // in giveUp.
    methods.erase(methods.begin());

    // The handler holds a Ref to the object, which keeps it alive until the attempt answers,
    // however late that is.
    const auto onAcquired = [self = Ref(this), url, method, methods, callback](const CachedContent& content) {
        if (!content)
            return self->acquire(url, methods, callback);
        // Content that came from the cache is not written back.
        if (method == METHOD_SERVER)
            self->saveContent(url, content);
        CachedFileDebugger::callbacks().add(url);
        callback({content, method, url});
    };
    if (method == METHOD_SERVER) {
        CachedFileDebugger::server().add(url);
        aquireFromOutside(url, unowned(onAcquired));
    } else {
        CachedFileDebugger::cache().add(url);
        aquireFromCache(url, unowned(onAcquired));
    }
}

void CachedFile::giveUp(const std::string& url, const ContentResultHandler& callback)
{
    // A package must not be built with content missing, so the failure stops the build instead of
    // reaching the callback.
    if (buildMode)
        throw Error("Не удалось достать какой-то контент.");
    onFailedToGetResource(url);
    CachedFileDebugger::callbacks().add(url);
    callback({{}, METHOD_FAILURE, url});
}

void CachedFile::saveContent(const std::string& url, const CachedContent& content)
{
    CachedFileDebugger::save().add(url);
    // No path comes back when the name would lead out of the cache folder. The content is then
    // only left unstored; the caller still receives it.
    if (const auto file = fileUnder(buildMode ? storage::applicationFolder() : storage::storageFolder(), url)) {
        if (_keepsDigests)
            CacheSaver::instance().saveWithDigest(bytesToStore(content, url), *file, digestFileOf(*file));
        else
            CacheSaver::instance().save(applyCipher(contentToByteArray(content), url), *file);
    } else
        logger().logWarning("Not cached, as its path leaves the cache: " + nameInCache(url));
}

Ref<const Bytes> CachedFile::bytesToStore(const CachedContent& content, const std::string& url) const
{
    // An encrypted copy differs from the content's own bytes, so those can be shared with the
    // saver only when there is no cipher.
    if (Ref<const Bytes> own = _isEncrypted ? Ref<const Bytes>() : storedAsTheyAre(content))
        return own;
    return create<Bytes>(applyCipher(contentToByteArray(content), url));
}

void CachedFile::aquireFromCache(const std::string& url, const ContentHandler& callback)
{
    // The storage folder is searched first, so a copy stored there hides one that came with the
    // program.
    for (const storage::Path& root : {storage::storageFolder(), storage::applicationFolder()})
        if (const auto file = fileUnder(root, url); file && storage::fileExists(*file))
            return getFromFile(*file, callback, url);
    callback({});
}

void CachedFile::getFromFile(const storage::Path& file, const ContentHandler& callback, const std::string& sourceUrl)
{
    storage::readFileAsync(file, {this, [this, file, callback, sourceUrl](storage::FileResult& result) {
                                      if (result.error)
                                          onFileLoadError(file.string(), result.error->what());
                                      callback(result.error ? CachedContent()
                                                            : decodeCopy(file, std::move(result.content), sourceUrl));
                                  }});
}

CachedContent CachedFile::decodeCopy(const storage::Path& file, Bytes bytes, const std::string& url)
{
    try {
        if (bytes.empty())
            throw Error("Loaded data is empty.");
        // Compares the length of the bytes as stored. RC4 keeps the length, so the table holds for
        // encrypted copies too.
        if (const auto expected = lengthExpectedInstead(url, bytes.size()))
            throw Error(fmt::format("Cached file checksum failed. Cached {} checksum = {} URL:{}", bytes.size(),
                                    *expected, url));
        // The digest was taken of the bytes as written, after the cipher, so it has to be checked
        // before the cipher is undone. The path comparison tells a copy in the storage folder,
        // which must have a digest, from one in the application folder.
        if (_keepsDigests)
            checkDigest(file, bytes, fileUnder(storage::storageFolder(), url) == file, url);
        return byteArrayToContent(applyCipher(std::move(bytes), url));
    } catch (const Error& error) {
        onFileLoadError(fmt::format("file://{0} native: {0}", file.string()), error.what());
        return {};
    }
}

std::optional<std::string> CachedFile::lengthExpectedInstead(const std::string& url, std::size_t size)
{
    // An address that the table does not list passes with any length.
    if (!checksum.has(url) || checksum[url].toNumber() == static_cast<double>(size))
        return std::nullopt;
    return checksum[url].toString();
}

std::string CachedFile::cacheFolder() const
{
    return "ic_cache/" + _cacheSubPath;
}

std::string CachedFile::nameInCache(const std::string& url) const
{
    // With the locale "en", "a/b.png" becomes "en/a/b.png". The cipher key contains this name as
    // well, so the locale must be the same at reading as it was at writing.
    return locale.empty() ? url : locale + "/" + url;
}

/// The locale and the address come from the server, so they may point anywhere.
std::optional<storage::Path> CachedFile::fileUnder(const storage::Path& root, const std::string& url) const
{
    return storage::resolveInside(root / cacheFolder(), nameInCache(url));
}

Bytes CachedFile::applyCipher(Bytes bytes, const std::string& url) const
{
    if (!_isEncrypted)
        return bytes;
    // RC4 is its own inverse, so this one call both enciphers and deciphers. The key includes the
    // folder and the name, so a copy moved to another address no longer decodes; changing any part
    // of the key makes existing copies unreadable.
    return codec::rc4(asBytes(runtime::settings().cacheKeyPart + cacheFolder() + nameInCache(url)), bytes);
}

Bytes CachedJsonFile::contentToByteArray(const CachedContent& content) const
{
    return toBytes(toJson(content.data));
}

CachedContent CachedJsonFile::byteArrayToContent(Bytes bytes) const
{
    return {parseJson(asText(bytes))};
}

} // namespace mq
