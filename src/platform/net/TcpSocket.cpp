/*
 * Runs a TCP client from the frame loop. pollSockets() steps the shared asio context in the I/O
 * phase; a completed operation passes through then() to a step of Connection, which continues the
 * chain of reads or writes and calls the owning TcpSocket where its state changes. The socket
 * updates itself first and sends its signal last. Received bytes gather in _received until read()
 * consumes them.
 */
#include "platform/net/TcpSocket.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/write.hpp>
#include <fmt/format.h>

#include <array>

namespace mq::net {

namespace {

namespace asio = boost::asio;
using Tcp = asio::ip::tcp;
using SocketStatus = boost::system::error_code;

constexpr std::size_t SOCKET_READ_SIZE = std::size_t{64} * 1024;
/// Keeps a flooding peer from holding up the frame.
constexpr int MAX_SOCKET_EVENTS_PER_POLL = 256;

asio::io_context& socketContext()
{
    static asio::io_context context;
    return context;
}

void pollSockets()
{
    // A context that has run out of work counts as stopped, and poll_one() would do nothing until
    // a restart.
    socketContext().restart();
    for (int events = 0; events < MAX_SOCKET_EVENTS_PER_POLL && socketContext().poll_one() > 0;)
        ++events;
}

} // namespace

/// One attempt and the connection that comes of it. Pending operations keep it alive; once closed, it is silent.
class TcpSocket::Connection : public std::enable_shared_from_this<Connection> {
    // Wraps a step as a completion handler. The captured shared pointer keeps the connection and
    // its buffers alive while asio uses them. The owner is looked up only on completion, so once
    // it is closed or gone neither the step nor fail() runs.
    template <class... Results> auto then(void (Connection::*step)(TcpSocket&, Results...))
    {
        return [self = shared_from_this(), step](const SocketStatus& status, Results... results) {
            if (const Ref<TcpSocket> owner = self->_owner.lock())
                runtime::guarded([&] { status ? self->fail(*owner, status) : (*self.*step)(*owner, results...); });
        };
    }

public:
    explicit Connection(TcpSocket* owner) : _owner(owner) {}

    void open(const std::string& host, int port)
    {
        // The resolver answers from a thread of its own, whenever that thread gets its turn; an address needs none,
        // and connecting to it at once keeps the attempt within the frames, on whatever clock they run.
        SocketStatus notAnAddress;
        const asio::ip::address address = asio::ip::make_address(host, notAnAddress);
        if (!notAnAddress) {
            const Tcp::endpoint endpoint(address, static_cast<asio::ip::port_type>(port));
            return connectTo(Tcp::resolver::results_type::create(endpoint, host, std::to_string(port)));
        }
        _resolver.async_resolve(host, std::to_string(port), Tcp::resolver::numeric_service,
                                then(&Connection::onResolved));
    }

    void close()
    {
        // Without an owner the handlers of the aborted operations do nothing, so a deliberate
        // close reports no error.
        _owner.reset();
        _resolver.cancel();
        SocketStatus ignored;
        static_cast<void>(_socket.close(ignored));
    }

    void write(ByteView bytes)
    {
        // At most one async_write is pending, as overlapping ones could mix their bytes. While
        // _sending is in use, new bytes wait in _unsent: with A on its way, B and C go out
        // together after it.
        _unsent.insert(_unsent.end(), bytes.begin(), bytes.end());
        if (_sending.empty())
            sendMore();
    }

private:
    void onResolved(TcpSocket&, const Tcp::resolver::results_type& addresses) { connectTo(addresses); }

    void connectTo(const Tcp::resolver::results_type& addresses)
    {
        asio::async_connect(_socket, addresses, then(&Connection::onConnected));
    }

    void onConnected(TcpSocket& owner, const Tcp::endpoint&)
    {
        SocketStatus ignored;
        static_cast<void>(_socket.set_option(Tcp::no_delay(true), ignored));
        // A restart re-executes the program, which must not inherit the session.
        fcntl(_socket.native_handle(), F_SETFD, FD_CLOEXEC);
        receiveMore();
        owner.handleConnect();
    }

    void receiveMore() { _socket.async_read_some(asio::buffer(_chunk), then(&Connection::onReceived)); }

    void onReceived(TcpSocket& owner, std::size_t count)
    {
        // The next read may fill the chunk at once.
        const Bytes bytes(_chunk.begin(), _chunk.begin() + count);
        receiveMore();
        owner.handleData(bytes);
    }

    void sendMore()
    {
        // With nothing unsent this leaves _sending empty, which tells write() to start sending
        // again.
        _sending = std::exchange(_unsent, {});
        if (!_sending.empty())
            asio::async_write(_socket, asio::buffer(_sending), then(&Connection::onSent));
    }

    void onSent(TcpSocket&, std::size_t) { sendMore(); }

    static void fail(TcpSocket& owner, const SocketStatus& status)
    {
        // A reset counts as the peer's closing, so it reaches onClose rather than onError.
        if (status == asio::error::eof || status == asio::error::connection_reset)
            owner.handleClose();
        else
            owner.handleError(status.message(), status.value());
    }

    Weak<TcpSocket> _owner;
    Tcp::resolver _resolver{socketContext()};
    Tcp::socket _socket{socketContext()};
    std::array<std::uint8_t, SOCKET_READ_SIZE> _chunk;
    Bytes _sending;
    Bytes _unsent;
};

TcpSocket::~TcpSocket()
{
    close();
}

void TcpSocket::connect(const std::string& host, int port, int timeoutMs)
{
    close();
    runtime::onPhase(runtime::Phase::Io).addHandlerIfNotExists(pollSockets);
    _connection = std::make_shared<Connection>(this);
    _connection->open(host, port);
    // One timer covers the name lookup and every address tried; handleConnect() and close() cancel
    // it.
    _connectTimer = runtime::setTimeout(timeoutMs, {this, [this] { handleError("Connection timed out", ETIMEDOUT); }});
    _wait.begin();
}

void TcpSocket::close()
{
    if (const std::shared_ptr<Connection> connection = std::exchange(_connection, nullptr))
        connection->close();
    _connected = false;
    _received.clear();
    _consumed = 0;
    runtime::cancel(_connectTimer);
    _wait.end();
}

void TcpSocket::write(ByteView bytes)
{
    if (!_connected)
        throw NetError("Socket error: not connected", ENOTCONN);
    _connection->write(bytes);
}

Bytes TcpSocket::read(std::size_t count)
{
    if (count > buffered().size())
        throw NetError("Socket error: not enough data");
    const ByteView bytes = buffered().first(count);
    _consumed += count;
    return {bytes.begin(), bytes.end()};
}

void TcpSocket::expectData()
{
    if (_connected)
        _wait.begin();
}

void TcpSocket::handleConnect()
{
    runtime::cancel(_connectTimer);
    _wait.end();
    _connected = true;
    onConnect.send();
}

void TcpSocket::handleData(ByteView bytes)
{
    // read() only moves the offset, and the consumed front is dropped here, so many small reads
    // cost one shift. With 10 bytes held and 4 consumed, 6 move to the front before the new ones
    // are appended.
    _received.erase(_received.begin(), _received.begin() + std::exchange(_consumed, 0));
    _received.insert(_received.end(), bytes.begin(), bytes.end());
    _wait.end();
    onData.send();
}

void TcpSocket::handleClose()
{
    close();
    onClose.send();
}

void TcpSocket::handleError(const std::string& message, int code)
{
    // Closing comes before the signal, so a handler can call connect() without its new attempt
    // being closed here.
    close();
    onError.send(NetError("Socket error: " + message, code));
}

std::string hostWithoutPort(std::string_view host)
{
    // A bracketed address is cut at its bracket, since its own colons would end it too early.
    if (host.starts_with('['))
        return std::string(host.substr(1, host.find(']') - 1));
    return std::string(host.substr(0, host.find(':')));
}

} // namespace mq::net
