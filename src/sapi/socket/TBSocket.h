#pragma once

#include "sapi/socket/SocketStream.h"
#include "util/ErrorProxy.h"

namespace mq::sapi {

/// The framed connection to the game server, which reconnects with a growing delay when it breaks.
///
/// A frame is a 16-bit marker, a 32-bit length (both big-endian) and that many bytes of payload.
class TBSocket : public Object {
public:
    struct Handlers {
        /// A decoded message and the runtime's clock at its arrival.
        Handler<const Value&, std::int64_t> data;
        Handler<const ErrorProxy&> error;
        /// An attempt has settled: it connected, or ended in an error that is not the network's.
        Handler<> init;
        /// The peer has closed the connection.
        Handler<> close;
        /// Whether reconnecting succeeded or has been given up.
        Handler<bool> reconnect;
    };

    /// A developer's switch that puts reconnecting off.
    static inline bool reconnectIsBlocked = false;

    /// `stream` is the connection's bytes; a stand-in serves tests.
    explicit TBSocket(Handlers handlers, Ref<SocketStream> stream = createTcpStream());

    /// The port is the one of the settings; a port in `host` is meant for HTTP.
    void initialize(std::string_view host);
    /// The callback runs when the attempt connects or fails, and is kept until one connects.
    void connect(const Handler<>& callback = {});
    /// `onSend` receives the message, the header and the format just before they are written.
    void write(const Value& message, const Value& header, const Handler<const Value&>& onSend = {});
    /// Lets virtual time wait for the server.
    void expectAnswer() { _socket->expectData(); }
    /// Every answer has come: virtual time need not wait for the server any more.
    void expectNoAnswer() { _socket->expectNoData(); }

    void changeHost(std::string_view host);
    void reconnectAfterSoftError();
    void close() { _socket->close(); }
    /// Either value closes the connection; while it is true, every attempt to reconnect reports failure.
    void setForcedClose(bool forcedClose);

    bool available() const { return _socket->connected(); }
    /// The last attempt has settled.
    bool initialized() const { return _initialized; }

private:
    enum class Fault { Network, InvalidData, GivingUp };

    void init() override;
    void markInitialized();
    void onConnected();
    void onPeerClosed();
    void onNetworkError(const net::NetError& error);
    void handleError(const ErrorProxy& error, Fault fault);

    void readFrames();
    bool readFrame();
    void reportWrongMarker(std::uint32_t marker);
    void dropInvalidData();

    void tryReconnect();
    int nextReconnectDelay() const;
    void onSocketReconnected();

    /// Reconnect steps since the process started.
    static inline int _RECONNECTS_COUNT = 0;

    Handlers _handlers;
    Ref<SocketStream> _socket;
    std::string _host;
    Handler<> _connectCallback;
    /// Reconnect steps of the current outage.
    int _reconnectCount = 0;
    runtime::TimerId _timer = 0;
    bool _initialized = false;
    bool _forcedClose = false;
};

} // namespace mq::sapi
