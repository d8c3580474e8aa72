#pragma once

#include "platform/core/Signal.h"

#include <map>
#include <string>

namespace mq::test {

/// A scripted TCP server on a free loopback port, served from the frame's I/O phase.
class LoopbackPeer : public Object {
public:
    /// A connection, and all that it has sent and no handler has erased yet.
    SignalAny<int, std::string&> onData;

    LoopbackPeer();
    ~LoopbackPeer() override;

    int port() const { return _port; }
    /// Connections are numbered from 1, so this is also the newest one.
    int connectionsAccepted() const { return _accepted; }
    bool isOpen(int connection) const { return _connections.contains(connection); }

    void send(int connection, std::string_view bytes);
    /// Closes once all that was sent has left.
    void hangUp(int connection);
    /// New connections are refused while this is off.
    void setListening(bool listening);

private:
    struct Connection {
        int socket = -1;
        std::string received;
        std::string unsent;
        bool closing = false;
    };

    void poll();
    /// False once the connection has ended.
    bool serve(int id, Connection& connection);

    int _reservation = -1;
    int _listener = -1;
    int _port = 0;
    int _accepted = 0;
    std::map<int, Connection> _connections;
};

/// A scripted HTTP server that closes the connection after each answer.
class HttpPeer : public Object {
public:
    struct Request {
        std::string method;
        std::string target;
        std::map<std::string, std::string> headers;
        std::string body;
        int connection = 0;
    };

    std::vector<Request> requests;
    /// Answers the requests; while it is empty they are answered from `files`, or with 404.
    Handler<const Request&> script;
    /// Bodies by target.
    std::map<std::string, std::string> files;
    LoopbackPeer tcp;

    HttpPeer();

    /// "127.0.0.1:port".
    std::string host() const;
    std::string url(std::string_view target) const;
    void answer(const Request& request, std::string_view body, int status = 200);

private:
    void readRequest(int connection, std::string& received);
};

} // namespace mq::test
