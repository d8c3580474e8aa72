/*
 * Fetches resources over HTTP for the cache it extends. An attempt ends with a response or when
 * its stall timer runs out, and a failed one is repeated up to RETRY_COUNT. After the last failure
 * the request either waits in a list for the socket to reconnect, or is answered with empty
 * content. Callers depend on that answer, so a path that gives up must still run the callback.
 */
#include "app/sapi/BinaryFile.h"

#include "app/AppSYS.h"
#include "platform/net/HttpLoader.h"
#include "platform/runtime/Runtime.h"
#include "sapi/BaseSAPI.h"
#include "sapi/IBaseSAPI.h"
#include "sapi/socket/SocketAPI.h"
#include "util/content/ContentURLBuilder.h"
#include "util/log/ILogger.h"

#include <fmt/format.h>

namespace mq::app {

void BinaryFile::getContent(const std::string& url, const ContentResultHandler& callback)
{
    if (reportFilesWithoutChecksum && !checksum.has(url))
        logger().logWarning("No checksum: " + url);
    CachedFile::getContent(url, unowned([callback](const ContentResult& result) {
                               // A failure is logged here but still handed on, so the caller
                               // learns of it too.
                               if (result.method == METHOD_FAILURE)
                                   logger().logError("Failed to load resource " + result.url);
                               callback(result);
                           }));
}

void BinaryFile::aquireFromOutside(const std::string& url, const ContentHandler& callback)
{
    // Offline, the request is answered at once with empty content, without attempts or timers.
    if (AppSYS::sapi && AppSYS::sapi->isOffline())
        callback({});
    else
        download(url, 1, callback);
}

namespace {

/// A download that has brought no byte for this long, by the game's clock, is abandoned and counts as a failed one: a
/// host that takes the connection and never answers would otherwise hold the loading screen for the transfer's own
/// limit of a minute, twice over. A slow line that brings bytes keeps its download.
constexpr int DOWNLOAD_STALL_TIMEOUT = 10'000;

// Shared by the handlers of one attempt, because the timer and the loader come into being only
// after the handlers that need them. The loader is held weakly, or it and its own handlers would
// keep each other alive.
struct Download {
    Weak<net::HttpLoader> loader;
    runtime::TimerId stall = 0;
};

} // namespace

void BinaryFile::download(const std::string& url, int attempt, const ContentHandler& callback)
{
    const auto transfer = std::make_shared<Download>();
    const auto onResponse = [this, url, attempt, callback, transfer](net::HttpResponse& response) {
        // The timer must not fire after the response, or the same attempt would be answered twice.
        runtime::cancel(transfer->stall);
        if (!response.error)
            return onDownloaded(url, std::move(response.body), callback);
        // Attempts count from 1: with a RETRY_COUNT of 2, the first failure starts another
        // download and the second goes on to the steps below.
        if (attempt < RETRY_COUNT)
            return download(url, attempt + 1, callback);
        // The callback is now kept in the waiting list, so it must not be run here as well.
        if (waitForReconnect(url, callback))
            return;
        onFileLoadError(url, response.error->what());
        callback({});
    };
    const auto onStalled = [transfer, onResponse] {
        // The silent transfer is closed, and an error made here takes the same path as a network
        // failure, so a stall uses up one attempt.
        if (const Ref<net::HttpLoader> loader = transfer->loader.lock())
            loader->close();
        net::HttpResponse response;
        response.error = net::NetError(fmt::format("Nothing came for {} ms", DOWNLOAD_STALL_TIMEOUT));
        onResponse(response);
    };
    const Handler<> watch{this, [this, transfer, onStalled] {
                              // Each sign of life replaces the timer, so only silence is measured:
                              // with bytes at 9 and 18 seconds, the download is given up at 28 and
                              // not at 10.
                              runtime::cancel(transfer->stall);
                              transfer->stall = runtime::setTimeout(DOWNLOAD_STALL_TIMEOUT, {this, onStalled});
                          }};
    transfer->loader = net::HttpLoader::start({.url = ContentURLBuilder::getAbsoluteURL(url), .canWait = true},
                                              {this, onResponse}, watch);
    // Started by hand, since a host that sends nothing would never set off the progress handler.
    // The loader is already stored, so onStalled can close it.
    watch();
}

void BinaryFile::onDownloaded(const std::string& url, Bytes bytes, const ContentHandler& callback)
{
    // The server may well be newer than the table that came with the program.
    if (const auto expected = lengthExpectedInstead(url, bytes.size()))
        logger().logError(fmt::format("Non-critical: Downloaded file size is unxecpected. Downloaded: {} expected: {}",
                                      bytes.size(), *expected));
    callback(byteArrayToContent(std::move(bytes)));
}

bool BinaryFile::waitForReconnect(const std::string& url, const ContentHandler& callback)
{
    // Without sockets in use nothing reconnects, and the download would wait for ever.
    const Ref<sapi::SocketAPI> socket = sapi::SocketAPI::instance;
    // While the socket is up there is no reconnection to wait for, so the failure is final.
    if (!socket || socket->available() || !sapi::BaseSAPI::socketsAvailable)
        return false;
    logger().logWarning("Download waits for the connection: " + url);
    _waiting.emplace_back(url, callback);
    socket->addEventListener(sapi::SocketEvent::RECONNECT_SUCCESSED, {this, &BinaryFile::onReconnected});
    socket->addEventListener(sapi::SocketEvent::RECONNECT_FAILED, {this, &BinaryFile::onReconnected});
    return true;
}

void BinaryFile::onReconnected(const sapi::SocketEvent& event)
{
    // Either outcome ends the wait, so both listeners go. This happens before the downloads
    // restart, as one of them may fail and register again.
    sapi::SocketAPI::instance->removeEventListener(sapi::SocketEvent::RECONNECT_SUCCESSED,
                                                   {this, &BinaryFile::onReconnected});
    sapi::SocketAPI::instance->removeEventListener(sapi::SocketEvent::RECONNECT_FAILED,
                                                   {this, &BinaryFile::onReconnected});
    // The list is emptied first, because a download started in the loop may queue itself again; it
    // then waits for the next reconnection.
    for (auto& [url, callback] : std::exchange(_waiting, {})) {
        if (event.kind == sapi::SocketEvent::RECONNECT_SUCCESSED)
            download(url, 1, callback);
        else
            callback({});
    }
}

void BinaryFile::onFileLoadError(const std::string& where, const std::string& error)
{
    logger().logError("Some error loading content from: " + where, error);
}

void BinaryFile::onFailedToGetResource(const std::string& url)
{
    logger().logError("Failed to get resource. URL: " + url);
}

} // namespace mq::app
