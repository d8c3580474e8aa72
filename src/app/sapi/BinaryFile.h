#pragma once

#include "sapi/socket/ISocketAPI.h"
#include "util/content/cache/CachedFile.h"

namespace mq::app {

/// Assets by their relative addresses: the cached copy when it has the expected length and its digest, or else a
/// download.
/// The result's content is bytes.
class BinaryFile final : public CachedFile {
public:
    /// The most download attempts of one fetch.
    static constexpr int RETRY_COUNT = 2;

    static inline bool reportFilesWithoutChecksum = true;

    BinaryFile() : CachedFile(true, false, "assets/", true) {}

    void getContent(const std::string& url, const ContentResultHandler& callback) override;

private:
    void aquireFromOutside(const std::string& url, const ContentHandler& callback) override;
    Bytes contentToByteArray(const CachedContent& content) const override { return *content.bytes; }
    Ref<const Bytes> storedAsTheyAre(const CachedContent& content) const override { return content.bytes; }
    CachedContent byteArrayToContent(Bytes bytes) const override { return {.bytes = create<Bytes>(std::move(bytes))}; }
    void onFileLoadError(const std::string& where, const std::string& error) override;
    void onFailedToGetResource(const std::string& url) override;

    void download(const std::string& url, int attempt, const ContentHandler& callback);
    void onDownloaded(const std::string& url, Bytes bytes, const ContentHandler& callback);
    /// False when the socket is up, so that the server itself, not the connection, failed the download, and when no
    /// reconnect is to come.
    bool waitForReconnect(const std::string& url, const ContentHandler& callback);
    void onReconnected(const sapi::SocketEvent& event);

    /// Downloads that the connection failed, to be made again once it is back.
    std::vector<std::pair<std::string, ContentHandler>> _waiting;
};

} // namespace mq::app
