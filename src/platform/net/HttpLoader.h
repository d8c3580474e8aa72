#pragma once

#include "platform/core/Bytes.h"
#include "platform/net/NetError.h"
#include "platform/net/PeerWait.h"

#include <memory>

namespace mq::net {

struct HttpHeader {
    std::string name;
    std::string value;
};

struct HttpRequest {
    std::string url;
    /// With a body the request is a POST, of a URL-encoded form unless a header names another type.
    std::optional<std::string> body;
    std::vector<HttpHeader> headers;
    /// For a download that can wait its turn: of those to one host, a few run at a time over connections kept for the
    /// next, and the others wait in the order started. A request that the player waits on leaves at once.
    bool canWait = false;
};

struct HttpResponse {
    /// 0 when no answer came.
    int status = 0;
    /// Whatever arrived, also beside an error.
    Bytes body;
    /// Set for a failed transfer and for a status of 400 or above.
    std::optional<NetError> error;
};

/// One HTTP or HTTPS transfer. Certificates are always verified. The handlers are called from the frame's I/O phase,
/// never from within start(); a running transfer lives on whether or not anybody holds it.
class HttpLoader : public Object {
public:
    using DoneHandler = Handler<HttpResponse&>;
    /// Bytes loaded and bytes in all; the total is 0 while it is unknown. A transfer that waited its turn reports no
    /// bytes as it begins, so that a watch for stalled downloads counts from then.
    using ProgressHandler = Handler<std::int64_t, std::int64_t>;

    static Ref<HttpLoader> start(HttpRequest request, const DoneHandler& onDone,
                                 const ProgressHandler& onProgress = {});

    /// Use start().
    HttpLoader(HttpRequest request, const DoneHandler& onDone, const ProgressHandler& onProgress);
    ~HttpLoader() override;

    /// Abandons the transfer; no handler is called afterwards.
    void close();

private:
    class Transfer;

    static void pollAll();
    /// Begins the waiting transfers whose hosts have room.
    static void beginWaiting(const HttpLoader* justStarted = nullptr);
    void reportProgress();
    void finish();

    std::unique_ptr<Transfer> _transfer;
    DoneHandler _onDone;
    ProgressHandler _onProgress;
    std::int64_t _reportedBytes = 0;
    PeerWait _wait;
};

} // namespace mq::net
