#pragma once

#include "platform/net/TcpSocket.h"

namespace mq::sapi {

/// The bytes beneath the server's frames: a TCP connection, unless a test puts a stand-in in its place.
///
/// Like net::TcpSocket, whose manual this follows, it sends its signals from the frame's I/O phase and never from
/// within one of its own calls.
class SocketStream : public Object {
public:
    Signal onConnect;
    /// More bytes are in buffered().
    Signal onData;
    /// The peer has closed the connection.
    Signal onClose;
    /// The attempt or the connection has failed, and is closed.
    Signal1<const net::NetError&> onError;

    /// Drops any earlier connection, and whatever it left unread.
    virtual void connect(const std::string& host, int port, int timeoutMs) = 0;
    /// Sends no signal.
    virtual void close() = 0;
    virtual bool connected() const = 0;
    /// Throws net::NetError when not connected.
    virtual void write(ByteView bytes) = 0;
    /// Received and not yet read; valid until the next call on this stream.
    virtual ByteView buffered() const = 0;
    /// Takes bytes from the front of buffered(). Throws net::NetError when there are fewer.
    virtual Bytes read(std::size_t count) = 0;
    /// The peer owes bytes.
    virtual void expectData() = 0;
    /// The peer owes nothing any more.
    virtual void expectNoData() = 0;
};

/// A stream over a new net::TcpSocket.
Ref<SocketStream> createTcpStream();

} // namespace mq::sapi
