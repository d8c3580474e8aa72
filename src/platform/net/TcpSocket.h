#pragma once

#include "platform/core/Bytes.h"
#include "platform/net/NetError.h"
#include "platform/net/PeerWait.h"

#include <memory>

namespace mq::net {

/// A TCP client that never blocks. Its signals are sent from the frame's I/O phase, never from within a call.
class TcpSocket : public Object {
public:
    Signal onConnect;
    /// More bytes are in buffered().
    Signal onData;
    /// The peer has closed the connection.
    Signal onClose;
    /// The attempt or the connection has failed, and is closed.
    Signal1<const NetError&> onError;

    ~TcpSocket() override;

    /// Drops any earlier connection, and whatever it left unread.
    void connect(const std::string& host, int port, int timeoutMs = 20000);
    /// Also ends an attempt to connect. Sends no signal.
    void close();
    bool connected() const { return _connected; }

    /// Throws NetError when not connected.
    void write(ByteView bytes);

    /// Received and not yet consumed; valid until the next call on this socket.
    ByteView buffered() const { return ByteView(_received).subspan(_consumed); }
    /// Takes bytes from the front of buffered(). Throws NetError when there are fewer.
    Bytes read(std::size_t count);

    /// Says that the peer owes bytes, so that virtual time waits for them.
    void expectData();
    /// Says that the peer owes nothing any more, so that virtual time need not wait for it.
    void expectNoData() { _wait.end(); }

private:
    class Connection;

    void handleConnect();
    void handleData(ByteView bytes);
    void handleClose();
    void handleError(const std::string& message, int code);

    std::shared_ptr<Connection> _connection;
    bool _connected = false;
    Bytes _received;
    std::size_t _consumed = 0;
    runtime::TimerId _connectTimer = 0;
    PeerWait _wait;
};

/// "example.org" from "example.org:8443", and "::1" from "[::1]:8443".
std::string hostWithoutPort(std::string_view host);

} // namespace mq::net
