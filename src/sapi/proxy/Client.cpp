/*
 * Turns a TCP byte stream into JSON messages and back, and passes the socket's events on as
 * signals of its own. Outgoing messages are written as a length and a text. Incoming bytes are
 * taken from the socket's buffer in readMessages, which hands out every complete frame and keeps
 * its place in _nextLength when one is cut short.
 */
#include "sapi/proxy/Client.h"

#include "platform/core/Error.h"
#include "platform/core/Json.h"
#include "platform/net/TcpSocket.h"

namespace mq::sapi {

namespace {

constexpr std::size_t LENGTH_SIZE = 4;

} // namespace

Client::Client(std::string pid, Ref<net::TcpSocket> given)
    : socket(given ? std::move(given) : create<net::TcpSocket>()), _pid(std::move(pid))
{
}

void Client::init()
{
    socket->onConnect.addHandler({this, [this] { onConnect.send(*this); }});
    socket->onData.addHandler({this, &Client::readMessages});
    socket->onClose.addHandler({this, [this] { onClose.send(*this); }});
    socket->onError.addHandler({this, [this](const net::NetError& error) { onError.send(error); }});
}

void Client::sendMessage(const Value& message)
{
    if (!socket->connected())
        return;
    const std::string text = toJson(message);
    const auto length = static_cast<std::uint32_t>(text.size());
    // The highest byte goes first: a text of 300 bytes gets the header 0, 0, 1, 44.
    const std::uint8_t header[LENGTH_SIZE] = {
        static_cast<std::uint8_t>(length >> 24), static_cast<std::uint8_t>(length >> 16),
        static_cast<std::uint8_t>(length >> 8), static_cast<std::uint8_t>(length)};
    socket->write(ByteView(header, LENGTH_SIZE));
    socket->write(asBytes(text));
    onMessageOut.send(*this, message);
}

void Client::readMessages()
{
    while (true) {
        // The length outlives the call. If a header announces 300 bytes and 200 are there, the
        // method returns with 300 kept, and the next notification goes on with the payload instead
        // of reading a second header.
        if (_nextLength == 0) {
            if (socket->buffered().size() < LENGTH_SIZE)
                return;
            const Bytes header = socket->read(LENGTH_SIZE);
            _nextLength = static_cast<std::int32_t>(std::uint32_t{header[0]} << 24 | std::uint32_t{header[1]} << 16 |
                                                    std::uint32_t{header[2]} << 8 | std::uint32_t{header[3]});
            // After a negative length nothing that follows can be told apart.
            if (_nextLength < 0) {
                _nextLength = 0;
                socket->close();
                throw Error("The message proxy sent a frame of negative length");
            }
        }
        if (socket->buffered().size() < static_cast<std::size_t>(_nextLength))
            return;
        // The length is cleared as the payload is taken, before parsing or a handler can throw, so
        // the next pass starts at a header.
        const Bytes payload = socket->read(static_cast<std::size_t>(std::exchange(_nextLength, 0)));
        // A fault here leaves the frames behind it intact for the next notification.
        onMessageIn.send(*this, parseJson(asText(payload)));
    }
}

} // namespace mq::sapi
