/*
 * Carries framed messages between the game and the local server, with one upstream socket for each
 * client connection, and replaces or drops chosen answers on the way. An answer holds its
 * request's id but not the method, so the client side notes each id's method in the connection's
 * link, and the server side looks it up there to find the fault. Client bytes arrive through a
 * data handler, while server bytes are polled in the Io phase. Faults are matched when an answer
 * comes, so one set after the request was sent still applies.
 */
#include "tests/support/server/FaultRelay.h"

#include "platform/codec/Amf3.h"
#include "platform/codec/Deflate.h"
#include "platform/core/Json.h"
#include "platform/core/Text.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/Settings.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

namespace mq::test {

namespace {

// Two marker bytes and a four-byte length, which counts the payload alone.
constexpr std::size_t HEADER_SIZE = 6;
constexpr std::uint8_t MARKER[] = {0x02, 0x1D};
/// An AMF3 object whose traits are a reference far beyond any that was read.
constexpr std::uint8_t GARBAGE_AMF[] = {0x0A, 0xFF, 0xFF, 0xFF, 0x7F, 0x01, 0x02};
/// Block type 3 does not exist, so no inflater takes this; nor is it JSON or AMF3.
constexpr std::string_view NOT_DEFLATE = "\xFF\xFF not deflate";

/// The whole frame at the start of the bytes, or nothing while it is incomplete.
std::optional<std::size_t> frameSize(std::string_view bytes)
{
    if (bytes.size() < HEADER_SIZE)
        return std::nullopt;
    std::size_t length = 0;
    // The length has its high byte first: 00 00 01 2C gives 1 * 256 + 44 = 300, so the frame takes
    // 306 bytes. Without the cast, a byte above 0x7F could be sign-extended and spoil the sum.
    for (std::size_t i = 2; i < HEADER_SIZE; ++i)
        length = length << 8 | static_cast<std::uint8_t>(bytes[i]);
    if (bytes.size() < HEADER_SIZE + length)
        return std::nullopt;
    return HEADER_SIZE + length;
}

std::string frameOf(ByteView payload)
{
    std::string frame(std::begin(MARKER), std::end(MARKER));
    for (const int shift : {24, 16, 8, 0})
        frame.push_back(static_cast<char>(payload.size() >> shift));
    frame.append(asText(payload));
    return frame;
}

/// An answer as the server writes it: AMF3 or JSON, deflated or not.
Value decodeAnswer(std::string_view frame)
{
    const ByteView payload = asBytes(frame.substr(HEADER_SIZE));
    // A payload that does not inflate is taken as sent without compression.
    const std::optional<Bytes> inflated = codec::inflateRaw(payload);
    const ByteView plain = inflated ? ByteView(*inflated) : payload;
    try {
        // 0x0A is AMF3's marker for an object, while a JSON object opens with a brace.
        return !plain.empty() && plain[0] == 0x0A ? codec::readAmf3(plain) : parseJson(asText(plain));
    } catch (const Error&) {
        // An unreadable answer must not end the poll: it becomes an empty value, and passAnswer()
        // still has the raw frame to pass on.
        return {};
    }
}

int connectTo(int port)
{
    if (port <= 0)
        return -1;
    const int handle = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    // The socket still blocks here, so the outcome is known at once. Were it already non-blocking,
    // a connection in progress would be taken for a failure.
    if (connect(handle, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        close(handle);
        return -1;
    }
    const int on = 1;
    setsockopt(handle, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    // From here on, readServer() can read until nothing is left without holding up the frame.
    fcntl(handle, F_SETFL, fcntl(handle, F_GETFL) | O_NONBLOCK);
    return handle;
}

void sendAll(int handle, std::string_view bytes)
{
    // The server reads whatever arrives at once, so loopback never leaves much unsent.
    while (!bytes.empty()) {
        // MSG_NOSIGNAL turns a write to a closed connection into an error, where a SIGPIPE would
        // end the test's process.
        const ssize_t sent = ::send(handle, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent < 0 && errno != EAGAIN)
            return;
        // A full buffer gives -1, which counts as nothing sent, so the same bytes are tried again.
        bytes.remove_prefix(std::max<ssize_t>(sent, 0));
    }
}

} // namespace

FaultRelay::FaultRelay(const LocalServer& local) : _local(local)
{
    _tcp.onData.addHandler({this, &FaultRelay::onClientData});
    runtime::onPhase(runtime::Phase::Io).addHandler({this, &FaultRelay::poll});
    // LocalServer writes its own port here when it is constructed but not in restart(), so the
    // game keeps coming through the relay after a restart.
    runtime::settings().socketPort = _tcp.port();
}

FaultRelay::~FaultRelay()
{
    for (const auto& [connection, link] : _links) {
        if (link.upstream >= 0)
            close(link.upstream);
    }
}

void FaultRelay::breakAnswers(const std::string& method, AnswerFault fault, int times, int skip)
{
    // A second order for the same method replaces the first, counters included. With times 2 and
    // skip 1, the first answer passes, the next two break, and the fourth passes.
    _faults.insert_or_assign(method, Fault{fault, times, skip});
}

int FaultRelay::countOf(const std::map<std::string, int>& counts, const std::string& method)
{
    const auto found = counts.find(method);
    return found == counts.end() ? 0 : found->second;
}

int FaultRelay::serverPort() const
{
    // Asked anew for each connection, since the server may have been stopped or restarted in
    // between.
    try {
        return _local->network.socketPort();
    } catch (const Error&) {
        return -1;
    }
}

void FaultRelay::onClientData(int connection, std::string& received)
{
    Link& link = _links[connection];
    if (link.upstream < 0 && !received.empty()) {
        // The server may be stopped, which the game sees as a connection that ends at once.
        link.upstream = connectTo(serverPort());
        if (link.upstream < 0)
            return cut(connection, link);
    }
    // One read may bring several frames or part of one; an incomplete frame stays in `received`.
    while (const std::optional<std::size_t> size = frameSize(received)) {
        const std::string frame = received.substr(0, *size);
        received.erase(0, *size);
        try {
            const Value request = parseJson(frame.substr(HEADER_SIZE));
            const std::string method = request["api"].toString();
            // Counted before the answer is known, so requests whose answers are broken count too.
            ++_requests[method];
            if (request["requestId"].isNumber())
                link.waiting[request["requestId"].toInt()] = method;
            else if (method == "ping")
                link.isOpening = true;
        } catch (const Error&) {
            // Not a call that the relay can follow; the server deals with it.
        }
        // Outside the try block, so that a frame the relay cannot read is forwarded as well.
        sendAll(link.upstream, frame);
    }
}

void FaultRelay::poll()
{
    for (auto entry = _links.begin(); entry != _links.end();) {
        auto& [connection, link] = *entry;
        if (_tcp.isOpen(connection) && link.upstream >= 0)
            readServer(connection, link);
        // Tested a second time because readServer() may have cut the connection.
        if (_tcp.isOpen(connection) && link.upstream >= 0) {
            ++entry;
            continue;
        }
        if (link.upstream >= 0)
            close(link.upstream);
        _tcp.hangUp(connection);
        // The only place where a link is erased; erase() gives the next entry, so the loop does
        // not step past it.
        entry = _links.erase(entry);
    }
}

void FaultRelay::readServer(int connection, Link& link)
{
    char chunk[16 * 1024];
    ssize_t count = 0;
    // Ends with 0 when the server has closed, or with -1 when there is nothing to read or the read
    // failed.
    while ((count = recv(link.upstream, chunk, sizeof chunk, 0)) > 0)
        link.fromServer.append(chunk, count);
    // Frames that came before the server closed are passed on before the connection is cut.
    while (const std::optional<std::size_t> size = frameSize(link.fromServer)) {
        const std::string frame = link.fromServer.substr(0, *size);
        link.fromServer.erase(0, *size);
        if (!passAnswer(connection, link, frame))
            return;
    }
    if (count == 0 || (count < 0 && errno != EAGAIN))
        cut(connection, link);
}

bool FaultRelay::passAnswer(int connection, Link& link, std::string_view frame)
{
    const Value answer = decodeAnswer(frame);
    const auto waiting =
        answer["requestId"].isNumber() ? link.waiting.find(answer["requestId"].toInt()) : link.waiting.end();
    std::optional<std::string> answered;
    if (waiting != link.waiting.end())
        answered = waiting->second;
    else if (std::exchange(link.isOpening, false))
        answered = "ping";
    auto fault = answered ? _faults.find(*answered) : _faults.end();
    if (fault != _faults.end() && fault->second.skipsLeft > 0) {
        --fault->second.skipsLeft;
        // Treating the fault as not found lets this answer pass, and it uses up a skip but none of
        // the times.
        fault = _faults.end();
    }
    // A used-up fault stays in the map with 0 times left.
    if (fault == _faults.end() || fault->second.timesLeft == 0) {
        _tcp.send(connection, frame);
        return true;
    }

    const std::string method = *answered;
    const AnswerFault kind = fault->second.kind;
    if (waiting != link.waiting.end())
        link.waiting.erase(waiting);
    ++_broken[method];
    // ALWAYS is negative, so it is never counted down and never reaches 0.
    if (fault->second.timesLeft > 0)
        --fault->second.timesLeft;

    switch (kind) {
    case AnswerFault::Reset:
        cut(connection, link);
        return false;
    case AnswerFault::Truncate:
        // The header still announces the full length: of a frame of 306 bytes, 156 are sent, and
        // the reader is left waiting for 150 more.
        _tcp.send(connection, frame.substr(0, HEADER_SIZE + (frame.size() - HEADER_SIZE) / 2));
        cut(connection, link);
        return false;
    case AnswerFault::Empty:
        _tcp.send(connection, frameOf({}));
        return true;
    case AnswerFault::NotDeflate:
        _tcp.send(connection, frameOf(asBytes(NOT_DEFLATE)));
        return true;
    case AnswerFault::GarbageAmf:
        // Properly deflated, so that inflating succeeds and the AMF3 reader is the one to meet the
        // garbage.
        _tcp.send(connection, frameOf(codec::deflateRaw(GARBAGE_AMF)));
        return true;
    case AnswerFault::Stall:
        // The connection is still whole, so the frames behind this one go on being passed.
        return true;
    case AnswerFault::Redirect: {
        // Keeps the id of the answer it replaces, by which the game matches it to its call.
        const Value redirect = Value::object(
            {{"redirect",
              Value::object({{"pid", redirectPid}, {"host", redirectHost.empty() ? _local->webHost() : redirectHost}})},
             {"requestId", answer["requestId"]}});
        _tcp.send(connection, frameOf(codec::deflateRaw(codec::writeAmf3(redirect))));
        return true;
    }
    }
    return true;
}

// Leaves the entry in the map, because the callers still hold references to the link; poll()
// erases it later. Setting the handle to -1 keeps it from being closed twice.
void FaultRelay::cut(int connection, Link& link)
{
    if (link.upstream >= 0)
        close(std::exchange(link.upstream, -1));
    link.fromServer.clear();
    link.waiting.clear();
    _tcp.hangUp(connection);
}

} // namespace mq::test
