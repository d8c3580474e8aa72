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

/// One HTTPS connection, answering its requests in turn. It ends when no operation or responder holds it any more.
class WebPeer : public std::enable_shared_from_this<WebPeer> {
public:
    WebPeer(Network& network, Tcp::socket socket, asio::ssl::context& tls)
        : _network(network), _stream(std::move(socket), tls)
    {
    }

    void start()
    {
        _stream.async_handshake(asio::ssl::stream_base::server, [self = shared_from_this()](const Status& status) {
            if (!status)
                self->beginRequest();
        });
    }

private:
    void beginRequest()
    {
        _parser.emplace();
        _parser->body_limit(MAX_BODY_SIZE);
        parse();
    }

    void receive()
    {
        _stream.async_read_some(_received.prepare(READ_SIZE),
                                [self = shared_from_this()](const Status& status, std::size_t count) {
                                    self->_received.commit(count);
                                    if (!status)
                                        self->parse();
                                });
    }

    void parse()
    {
        Status status;
        while (!status && !_parser->is_done() && _received.size() > 0)
            _received.consume(_parser->put(_received.data(), status));

        if (status && status != http::error::need_more)
            respond({.status = 400, .body = "Malformed request"}, false);
        else if (_parser->is_done())
            handOver(_parser->release());
        else
            receive();
    }

    void handOver(http::request<http::string_body> message)
    {
        const WebRequest request{.isPost = message.method() == http::verb::post,
                                 .target = message.target(),
                                 .contentType = message[http::field::content_type],
                                 .body = std::move(message.body())};
        const auto responder = [self = shared_from_this(), keepAlive = message.keep_alive()](const WebReply& reply) {
            self->respond(reply, keepAlive);
        };
        _network.onWebRequest.send(request, unowned(responder));
    }

    void respond(const WebReply& reply, bool keepAlive)
    {
        _sending = fmt::format("HTTP/1.1 {} {}\r\nContent-Type: {}\r\nContent-Length: {}\r\nConnection: {}\r\n\r\n{}",
                               reply.status, std::string_view(http::obsolete_reason(http::int_to_status(reply.status))),
                               reply.contentType, reply.body.size(), keepAlive ? "keep-alive" : "close", reply.body);
        asio::async_write(_stream, asio::buffer(_sending),
                          [self = shared_from_this(), keepAlive](const Status& status, std::size_t) {
                              if (!status && keepAlive)
                                  self->beginRequest();
                          });
    }

    Network& _network;
    asio::ssl::stream<Tcp::socket> _stream;
    boost::beast::flat_buffer _received;
    std::optional<http::request_parser<http::string_body>> _parser;
    std::string _sending;
};

template <class OnAccepted> void acceptForever(Tcp::acceptor& acceptor, OnAccepted onAccepted)
{
    acceptor.async_accept([&acceptor, onAccepted](const Status& status, Tcp::socket socket) {
        acceptForever(acceptor, onAccepted);
        if (status)
            return;
        Status ignored;
        socket.set_option(Tcp::no_delay(true), ignored);
        onAccepted(std::move(socket));
    });
}

} // namespace

struct Network::Ports {
    asio::ssl::context tls{asio::ssl::context::tls_server};
    asio::io_context context;
    Tcp::acceptor web{context};
    Tcp::acceptor socket{context};
    std::map<ConnectionId, std::shared_ptr<SocketPeer>> peers;
    ConnectionId lastId = 0;
};

/// One framed connection. A read is pending for as long as it is open, so that is where its end is noticed.
class Network::SocketPeer : public std::enable_shared_from_this<SocketPeer> {
public:
    SocketPeer(Network& network, ConnectionId id, Tcp::socket socket)
        : _network(network), _id(id), _socket(std::move(socket))
    {
    }

    void readHeader() { read(asio::buffer(_header), &SocketPeer::readPayload); }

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
        _socket.close(ignored);
    }

private:
    void read(asio::mutable_buffer buffer, void (SocketPeer::*next)())
    {
        asio::async_read(_socket, buffer, [self = shared_from_this(), next](const Status& status, std::size_t) {
            status ? self->end() : (*self.*next)();
        });
    }

    void readPayload()
    {
        std::size_t length = 0;
        for (std::size_t i = FRAME_MARKER.size(); i < FRAME_HEADER_SIZE; ++i)
            length = length << 8 | _header[i];
        if (!std::equal(FRAME_MARKER.begin(), FRAME_MARKER.end(), _header.begin()) || length > MAX_FRAME_SIZE)
            return end();
        _payload.resize(length);
        read(asio::buffer(_payload), &SocketPeer::handOver);
    }

    void handOver()
    {
        runtime::guarded([&] { _network.onFrame.send(_id, _payload); });
        readHeader();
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
    std::array<std::uint8_t, FRAME_HEADER_SIZE> _header{};
    std::string _payload;
    Bytes _unsent;
    Bytes _sending;
};

Network::Network(const std::string& address, int webPort, int socketPort, const Certificate& certificate)
    : _ports(std::make_unique<Ports>())
{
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
    _ports->web = listenOn(webPort);
    _ports->socket = listenOn(socketPort);

    acceptForever(_ports->web, [this](Tcp::socket socket) {
        std::make_shared<WebPeer>(*this, std::move(socket), _ports->tls)->start();
    });
    acceptForever(_ports->socket, [this](Tcp::socket socket) {
        const ConnectionId id = ++_ports->lastId;
        _ports->peers[id] = std::make_shared<SocketPeer>(*this, id, std::move(socket));
        _ports->peers[id]->readHeader();
    });
}

Network::~Network() = default;

int Network::webPort() const
{
    return _ports->web.local_endpoint().port();
}

int Network::socketPort() const
{
    return _ports->socket.local_endpoint().port();
}

void Network::poll()
{
    for (int events = 0; events < MAX_EVENTS_PER_POLL && _ports->context.poll_one() > 0;)
        ++events;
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
