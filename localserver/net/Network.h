#pragma once

#include "localserver/net/Crypto.h"
#include "platform/core/Bytes.h"
#include "platform/core/Signal.h"

#include <memory>

namespace mq::server {

struct WebRequest {
    bool isPost = false;
    /// The path and the query, still percent-encoded.
    std::string target;
    std::string contentType;
    std::string body;
};

struct WebReply {
    int status = 200;
    std::string contentType = "text/plain";
    std::string body;
};

using WebResponder = Handler<WebReply&>;

/// Names a connection to the socket port. Ids are never reused, and 0 is none.
using ConnectionId = std::uint64_t;

/// The two listening ports: HTTPS, and the socket that carries frames. Signals are sent only from poll().
///
/// A socket connection that has not logged in within a minute, or that leaves a frame unfinished for longer than the
/// frame time-out (half a minute, unless set otherwise), is cut, and so is an HTTPS connection that keeps the server
/// waiting for half a minute; when the process runs out of descriptors, the ports take no new connections for a moment
/// and the open ones go on being served.
class Network {
public:
    /// The responder is to be called once, then or later.
    SignalAny<const WebRequest&, const WebResponder&> onWebRequest;
    SignalAny<ConnectionId, std::string_view> onFrame;
    Signal1<ConnectionId> onClosed;

    /// Port 0 takes a free one. Throws when it cannot listen. The frame time-out is in milliseconds.
    Network(const std::string& address, int webPort, int socketPort, const Certificate& certificate,
            std::int64_t frameTimeOut);
    ~Network();

    int webPort() const;
    int socketPort() const;

    void poll();
    /// These do nothing for a connection that has ended.
    void sendFrame(ConnectionId connection, ByteView payload);
    void close(ConnectionId connection);
    /// Cuts every connection to the socket port.
    void closeAll();
    /// The connection belongs to a player, and may stay open for as long as the player likes.
    void markLoggedIn(ConnectionId connection);

private:
    struct Listener;
    struct Ports;
    class SocketPeer;

    std::unique_ptr<Ports> _ports;
};

} // namespace mq::server
