#include "localserver/net/Network.h"

#include "platform/core/Error.h"
#include "platform/runtime/Runtime.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/read.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/string_body.hpp>
#include <fmt/format.h>

#include <array>
#include <cerrno>
#include <list>
#include <map>

namespace mq::server {

namespace {

namespace asio = boost::asio;
namespace http = boost::beast::http;
using Tcp = asio::ip::tcp;
using Status = boost::system::error_code;

constexpr std::array<std::uint8_t, 2> FRAME_MARKER = {0x02, 0x1D};
constexpr std::size_t FRAME_HEADER_SIZE = 6;
constexpr std::size_t MAX_FRAME_SIZE = 4 << 20;
/// Sync reports are the largest uploads.
constexpr std::size_t MAX_BODY_SIZE = 64 << 20;
/// A peer that leaves more than this unread is dropped.
constexpr std::size_t MAX_UNSENT_SIZE = 64 << 20;
constexpr std::size_t READ_SIZE = 64 << 10;
/// Keeps a flooding peer from holding up the battles.
constexpr int MAX_EVENTS_PER_POLL = 4096;

// Milliseconds. A peer that holds a descriptor without getting anywhere is cut, or a few hundred of them would keep
// everybody else out. The client sends its "authorize" at once and its frames whole, so it meets these with ease.
// The frame's own time-out, from its first byte to its last, is the server's setting; a second more is allowed for
// each SLOWEST_PEER bytes of the frame.
/// From the connection to its login.
constexpr std::int64_t LOGIN_TIME_OUT = 60'000;
/// For a TLS handshake, a whole HTTP request, an answer to be taken, or the quiet between two requests; the same
/// allowance for each SLOWEST_PEER bytes, so that a large upload or asset on a slow line is not cut.
constexpr std::int64_t WEB_TIME_OUT = 30'000;
/// Bytes a second.
constexpr std::size_t SLOWEST_PEER = 16 << 10;
/// How long the ports stop taking connections when the process has run out of descriptors; trying again at once
/// would fail again at once, for ever, and starve the connections that are open.
constexpr std::int64_t ACCEPT_PAUSE = 250;
/// How often the time-outs are looked at.
constexpr std::int64_t SWEEP_PERIOD = 250;

std::int64_t clock()
{
    return runtime::getTimer();
}

/// The time that a slow peer takes for that many bytes.
std::int64_t allowanceFor(std::size_t bytes)
{
    return static_cast<std::int64_t>(bytes / SLOWEST_PEER) * 1000;
}

/// Whether an accept failed for want of descriptors or memory, which only time mends.
bool isShortOfResources(const Status& status)
{
    return status == asio::error::no_descriptors || status.value() == ENFILE ||
           status == asio::error::no_buffer_space || status == asio::error::no_memory;
}

/// One HTTPS connection, answering its requests in turn. It ends when no operation or responder holds it any more.
class WebPeer : public std::enable_shared_from_this<WebPeer> {
public:
    WebPeer(Network& network, Tcp::socket socket, asio::ssl::context& tls)
        : _network(network), _stream(std::move(socket), tls)
    {
    }

    void start()
    {
        _deadline = clock() + WEB_TIME_OUT;
        _stream.async_handshake(asio::ssl::stream_base::server, [self = shared_from_this()](const Status& status) {
            if (!status)
                self->beginRequest();
        });
    }

    /// Cuts a peer that has kept the server waiting too long.
    void expire(std::int64_t now)
    {
        if (_deadline && now > *_deadline) {
            Status ignored;
            (void)_stream.next_layer().close(ignored);
            _deadline.reset();
        }
    }

private:
    void beginRequest()
    {
        _requestBegan = clock();
        _deadline = _requestBegan + WEB_TIME_OUT;
        _parser.emplace();
        _parser->body_limit(MAX_BODY_SIZE);
        parse();
    }

    void receive()
    {
        _stream.async_read_some(
            _received.prepare(READ_SIZE), [self = shared_from_this()](const Status& status, std::size_t count) {
                self->_received.commit(count);
                self->_requestBytes += count;
                if (self->_deadline)
                    self->_deadline = self->_requestBegan + WEB_TIME_OUT + allowanceFor(self->_requestBytes);
                if (!status)
                    self->parse();
            });
    }

    void parse()
    {
        if (!_parser)
            throw Error("A request was read before it began");
        http::request_parser<http::string_body>& parser = *_parser;
        Status status;
        while (!status && !parser.is_done() && _received.size() > 0)
            _received.consume(parser.put(_received.data(), status));

        if (status && status != http::error::need_more)
            respond({.status = 400, .body = "Malformed request"}, false);
        else if (parser.is_done())
            handOver(parser.release());
        else
            receive();
    }

    void handOver(http::request<http::string_body> message)
    {
        // The server's own time to answer is not the peer's fault.
        _deadline.reset();
        const WebRequest request{.isPost = message.method() == http::verb::post,
                                 .target = message.target(),
                                 .contentType = message[http::field::content_type],
                                 .body = std::move(message.body())};
        const auto responder = [self = shared_from_this(), keepAlive = message.keep_alive()](WebReply& reply) {
            self->respond(std::move(reply), keepAlive);
        };
        _network.onWebRequest.send(request, unowned(responder));
    }

    void respond(WebReply reply, bool keepAlive)
    {
        _requestBytes = 0;
        _deadline = clock() + WEB_TIME_OUT + allowanceFor(reply.body.size());
        _head = fmt::format("HTTP/1.1 {} {}\r\nContent-Type: {}\r\nContent-Length: {}\r\nConnection: {}\r\n\r\n",
                            reply.status, std::string_view(http::obsolete_reason(http::int_to_status(reply.status))),
                            reply.contentType, reply.body.size(), keepAlive ? "keep-alive" : "close");
        // The body goes out from where it was made: a picture of megabytes copied behind its head would cost the
        // frame that serves it more than its encryption does.
        _body = std::move(reply.body);
        asio::async_write(_stream, std::array{asio::buffer(_head), asio::buffer(_body)},
                          [self = shared_from_this(), keepAlive](const Status& status, std::size_t) {
                              if (!status && keepAlive)
                                  self->beginRequest();
                          });
    }

    Network& _network;
    asio::ssl::stream<Tcp::socket> _stream;
    boost::beast::flat_buffer _received;
    std::optional<http::request_parser<http::string_body>> _parser;
    std::string _head;
    std::string _body;
    /// While the peer is expected to do something.
    std::optional<std::int64_t> _deadline;
    std::int64_t _requestBegan = 0;
    /// Of the request under way, with what was read of the next one.
    std::size_t _requestBytes = 0;
};

} // namespace

/// A listening port, which may pause for want of descriptors.
struct Network::Listener {
    explicit Listener(asio::io_context& context) : acceptor(context) {}

    Tcp::acceptor acceptor;
    std::function<void(Tcp::socket)> onAccepted;
    std::optional<std::int64_t> resumesAt;

    void accept()
    {
        acceptor.async_accept([this](const Status& status, Tcp::socket socket) {
            if (status == asio::error::operation_aborted)
                return;
            if (isShortOfResources(status)) {
                resumesAt = clock() + ACCEPT_PAUSE;
                return;
            }
            accept();
            if (status)
                return;
            Status ignored;
            (void)socket.set_option(Tcp::no_delay(true), ignored);
            onAccepted(std::move(socket));
        });
    }

    void resumeIfDue(std::int64_t now)
    {
        if (resumesAt && now >= *resumesAt) {
            resumesAt.reset();
            accept();
        }
    }
};

struct Network::Ports {
    asio::ssl::context tls{asio::ssl::context::tls_server};
    asio::io_context context;
    Listener web{context};
    Listener socket{context};
    std::map<ConnectionId, std::shared_ptr<SocketPeer>> peers;
    std::list<std::weak_ptr<WebPeer>> webPeers;
    ConnectionId lastId = 0;
    std::int64_t lastSweep = 0;
    std::int64_t frameTimeOut = 0;
};

/// One framed connection. A read is pending for as long as it is open, so that is where its end is noticed.
class Network::SocketPeer : public std::enable_shared_from_this<SocketPeer> {
public:
    SocketPeer(Network& network, ConnectionId id, Tcp::socket socket)
        : _network(network), _id(id), _socket(std::move(socket)), _openedAt(clock())
    {
    }

    void receive()
    {
        _socket.async_read_some(asio::buffer(_chunk),
                                [self = shared_from_this()](const Status& status, std::size_t count) {
                                    status ? self->end() : self->take(count);
                                });
    }

    void send(ByteView payload)
    {
        if (_unsent.size() > MAX_UNSENT_SIZE)
            return close();
        _unsent.insert(_unsent.end(), FRAME_MARKER.begin(), FRAME_MARKER.end());
        for (const int shift : {24, 16, 8, 0})
            _unsent.push_back(static_cast<std::uint8_t>(payload.size() >> shift));
        _unsent.insert(_unsent.end(), payload.begin(), payload.end());
        if (_sending.empty())
            sendMore();
    }

    void close()
    {
        Status ignored;
        (void)_socket.close(ignored);
    }

    void markLoggedIn() { _isLoggedIn = true; }

    /// Cuts a peer that is stuck in the middle of a frame, or has not logged in in time.
    void expire(std::int64_t now)
    {
        const bool isStuckInAFrame =
            _frameBegan && now - *_frameBegan > _network._ports->frameTimeOut + allowanceFor(_received.size());
        if (isStuckInAFrame || (!_isLoggedIn && now - _openedAt > LOGIN_TIME_OUT))
            close();
    }

private:
    /// Hands on every whole frame that has come, and keeps the start of the next one.
    void take(std::size_t count)
    {
        _received.append(_chunk.data(), count);
        std::size_t used = 0;
        while (_socket.is_open()) {
            const std::string_view rest = std::string_view(_received).substr(used);
            if (rest.size() < FRAME_HEADER_SIZE)
                break;
            std::size_t length = 0;
            for (std::size_t i = FRAME_MARKER.size(); i < FRAME_HEADER_SIZE; ++i)
                length = length << 8 | static_cast<std::uint8_t>(rest[i]);
            if (static_cast<std::uint8_t>(rest[0]) != FRAME_MARKER[0] ||
                static_cast<std::uint8_t>(rest[1]) != FRAME_MARKER[1] || length > MAX_FRAME_SIZE)
                return end();
            if (rest.size() - FRAME_HEADER_SIZE < length)
                break;
            used += FRAME_HEADER_SIZE + length;
            runtime::guarded([&] { _network.onFrame.send(_id, rest.substr(FRAME_HEADER_SIZE, length)); });
        }
        _received.erase(0, used);
        if (_received.empty())
            _frameBegan.reset();
        else if (used > 0 || !_frameBegan)
            _frameBegan = clock();
        receive();
    }

    void sendMore()
    {
        _sending = std::exchange(_unsent, {});
        if (_sending.empty())
            return;
        asio::async_write(_socket, asio::buffer(_sending),
                          [self = shared_from_this()](const Status& status, std::size_t) {
                              status ? self->close() : self->sendMore();
                          });
    }

    void end()
    {
        close();
        _network._ports->peers.erase(_id);
        _network.onClosed.send(_id);
    }

    Network& _network;
    ConnectionId _id;
    Tcp::socket _socket;
    std::array<char, READ_SIZE> _chunk{};
    /// Bytes of frames that have not come whole yet.
    std::string _received;
    Bytes _unsent;
    Bytes _sending;
    std::int64_t _openedAt;
    /// When the frame that has begun to come began, if one has.
    std::optional<std::int64_t> _frameBegan;
    bool _isLoggedIn = false;
};

Network::Network(const std::string& address, int webPort, int socketPort, const Certificate& certificate,
                 std::int64_t frameTimeOut)
    : _ports(std::make_unique<Ports>())
{
    _ports->frameTimeOut = frameTimeOut;
    _ports->tls.use_certificate_chain_file(certificate.chainFile);
    _ports->tls.use_private_key_file(certificate.keyFile, asio::ssl::context::pem);
    // Boost's own message names its header and function; the log that a player reads should name the port.
    const auto listenOn = [&](int port) {
        try {
            return Tcp::acceptor(_ports->context,
                                 {asio::ip::make_address(address), static_cast<asio::ip::port_type>(port)});
        } catch (const boost::system::system_error& error) {
            throw Error(fmt::format("cannot listen on {}:{}: {}", address, port, error.code().message()));
        }
    };
    _ports->web.acceptor = listenOn(webPort);
    _ports->socket.acceptor = listenOn(socketPort);

    _ports->web.onAccepted = [this](Tcp::socket socket) {
        const auto peer = std::make_shared<WebPeer>(*this, std::move(socket), _ports->tls);
        _ports->webPeers.push_back(peer);
        peer->start();
    };
    _ports->socket.onAccepted = [this](Tcp::socket socket) {
        const ConnectionId id = ++_ports->lastId;
        _ports->peers[id] = std::make_shared<SocketPeer>(*this, id, std::move(socket));
        _ports->peers[id]->receive();
    };
    _ports->web.accept();
    _ports->socket.accept();
}

Network::~Network() = default;

int Network::webPort() const
{
    return _ports->web.acceptor.local_endpoint().port();
}

int Network::socketPort() const
{
    return _ports->socket.acceptor.local_endpoint().port();
}

void Network::poll()
{
    for (int events = 0; events < MAX_EVENTS_PER_POLL && _ports->context.poll_one() > 0;)
        ++events;

    const std::int64_t now = clock();
    _ports->web.resumeIfDue(now);
    _ports->socket.resumeIfDue(now);
    if (now - _ports->lastSweep < SWEEP_PERIOD)
        return;
    _ports->lastSweep = now;
    for (const auto& [id, peer] : _ports->peers)
        peer->expire(now);
    std::erase_if(_ports->webPeers, [now](const std::weak_ptr<WebPeer>& held) {
        const auto peer = held.lock();
        if (peer)
            peer->expire(now);
        return !peer;
    });
}

void Network::markLoggedIn(ConnectionId connection)
{
    if (const auto peer = _ports->peers.find(connection); peer != _ports->peers.end())
        peer->second->markLoggedIn();
}

void Network::sendFrame(ConnectionId connection, ByteView payload)
{
    if (const auto peer = _ports->peers.find(connection); peer != _ports->peers.end())
        peer->second->send(payload);
}

void Network::close(ConnectionId connection)
{
    if (const auto peer = _ports->peers.find(connection); peer != _ports->peers.end())
        peer->second->close();
}

void Network::closeAll()
{
    for (const auto& [id, peer] : _ports->peers)
        peer->close();
}

} // namespace mq::server
