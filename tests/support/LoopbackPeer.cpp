/*
 * Serves TCP on the loopback address without blocking, with a small HTTP server on top. poll runs
 * in the I/O phase: it accepts what is waiting and has serve read, report through onData and
 * write. send and hangUp only leave work for the next poll. HttpPeer listens to onData, waits
 * until a request is complete, and answers through send and hangUp.
 */
#include "tests/support/LoopbackPeer.h"

#include "platform/core/Text.h"
#include "platform/runtime/Runtime.h"

#include <fmt/format.h>

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

namespace mq::test {

namespace {

/// Port 0 takes a free port and reports it.
int bindLoopback(int& port)
{
    const int handle = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
    const int on = 1;
    // Lets the listener bind the port that the reservation already holds. Linux allows that when
    // both sockets have this option and neither is listening yet.
    setsockopt(handle, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    setsockopt(handle, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    if (bind(handle, generic, size) != 0 || getsockname(handle, generic, &size) != 0)
        throw Error("Cannot bind a loopback port");
    port = ntohs(address.sin_port);
    return handle;
}

} // namespace

LoopbackPeer::LoopbackPeer()
{
    // Keeps tests that run beside this one off the port while nobody listens on it.
    _reservation = bindLoopback(_port);
    // _port now holds the port that was found, so listening can be turned off and on again at the
    // same address.
    setListening(true);
    runtime::onPhase(runtime::Phase::Io).addHandler({this, &LoopbackPeer::poll});
}

LoopbackPeer::~LoopbackPeer()
{
    setListening(false);
    close(_reservation);
    for (const auto& [id, connection] : _connections)
        close(connection.socket);
}

void LoopbackPeer::send(int connection, std::string_view bytes)
{
    if (isOpen(connection))
        _connections[connection].unsent += bytes;
}

void LoopbackPeer::hangUp(int connection)
{
    if (isOpen(connection))
        _connections[connection].closing = true;
}

void LoopbackPeer::setListening(bool listening)
{
    // An open listener is closed even when turning on, so repeated calls do no harm; -1 tells poll
    // that there is none.
    if (_listener >= 0)
        close(std::exchange(_listener, -1));
    if (!listening)
        return;
    _listener = bindLoopback(_port);
    if (listen(_listener, SOMAXCONN) != 0)
        throw Error("Cannot listen");
}

void LoopbackPeer::poll()
{
    // Takes all the waiting connections at once. Numbers start at 1 and are not used again after a
    // connection ends.
    for (int accepted; _listener >= 0 && (accepted = accept4(_listener, nullptr, nullptr, SOCK_NONBLOCK)) >= 0;)
        _connections[++_accepted].socket = accepted;
    for (auto entry = _connections.begin(); entry != _connections.end();) {
        if (serve(entry->first, entry->second)) {
            ++entry;
        } else {
            close(entry->second.socket);
            entry = _connections.erase(entry);
        }
    }
}

bool LoopbackPeer::serve(int id, Connection& connection)
{
    char chunk[16 * 1024];
    ssize_t count = 0;
    while ((count = recv(connection.socket, chunk, sizeof chunk, 0)) > 0) {
        connection.received.append(chunk, count);
        // Handlers get the buffer itself and may erase what they have used. If "ab" is left there
        // and "cd" arrives, the next call gets "abcd".
        onData.send(id, connection.received);
    }
    // A count of 0 means that the other side has closed; EAGAIN only means that there is nothing
    // more to read for now.
    if (count == 0 || errno != EAGAIN)
        return false;
    // MSG_NOSIGNAL turns a broken connection into an error instead of a signal that would end the
    // test process. What the socket does not take stays in `unsent` for the next frame.
    count = ::send(connection.socket, connection.unsent.data(), connection.unsent.size(), MSG_NOSIGNAL);
    connection.unsent.erase(0, std::max<ssize_t>(count, 0));
    return !connection.closing || !connection.unsent.empty();
}

HttpPeer::HttpPeer()
{
    tcp.onData.addHandler({this, &HttpPeer::readRequest});
}

std::string HttpPeer::host() const
{
    return fmt::format("127.0.0.1:{}", tcp.port());
}

std::string HttpPeer::url(std::string_view target) const
{
    return fmt::format("http://{}{}", host(), target);
}

void HttpPeer::answer(const Request& request, std::string_view body, int status)
{
    tcp.send(request.connection,
             fmt::format("HTTP/1.1 {} Scripted\r\nConnection: close\r\nContent-Length: {}\r\n\r\n{}", status,
                         body.size(), body));
    tcp.hangUp(request.connection);
}

void HttpPeer::readRequest(int connection, std::string& received)
{
    const std::size_t headEnd = received.find("\r\n\r\n");
    // What has come stays in the buffer, and the next data starts the parse again from the top.
    if (headEnd == received.npos)
        return;
    const std::vector<std::string> lines = split(received.substr(0, headEnd), "\r\n");
    const std::vector<std::string> start = split(lines[0], " ");
    Request request{start.at(0), start.at(1), {}, received.substr(headEnd + 4), connection};
    // Cuts at the first colon, so a host value keeps its port.
    for (const std::string& line : std::span(lines).subspan(1))
        request.headers[line.substr(0, line.find(':'))] = trim(line.substr(line.find(':') + 1));
    if (request.headers.contains("Content-Length") &&
        request.body.size() < std::stoul(request.headers["Content-Length"]))
        return;

    // Cleared before the answer, or later data would bring the same request again; `request` has
    // its own copy.
    received.clear();
    requests.push_back(request);
    if (script)
        script(request);
    else if (files.contains(request.target))
        answer(request, files[request.target]);
    else
        answer(request, "Not found", 404);
}

} // namespace mq::test
