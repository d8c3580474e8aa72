// What the socket hands on of whatever bytes come from the server, however the network cuts them into reads.
//
// The input's first byte chooses the cuts; the rest is what arrives. The same bytes arrive twice, on connections of
// their own: cut, and in one read. Both must come to the same messages.

#include "fuzz/Fuzz.h"
#include "fuzz/SampleMessage.h"
#include "platform/codec/Amf3.h"
#include "platform/codec/Deflate.h"
#include "platform/runtime/Runtime.h"
#include "sapi/socket/TBSocket.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace mq::fuzz {

namespace {

constexpr std::uint16_t MARKER = 541;
/// The cuts of the seeds: all in one read, byte by byte, and reads of up to 4 and up to 128 bytes.
constexpr std::uint8_t CUTS[] = {0, 9, 200, 7};

/// Bytes that arrive when the fuzzer says, as the network would deliver them.
class StandInStream final : public sapi::SocketStream {
public:
    void connect(const std::string&, int, int) override
    {
        close();
        _dialled = true;
    }
    void close() override
    {
        _dialled = false;
        _connected = false;
        _received.clear();
        _consumed = 0;
    }
    bool connected() const override { return _connected; }
    void write(ByteView) override
    {
        if (!_connected)
            throw net::NetError("Socket error: not connected", ENOTCONN);
    }
    ByteView buffered() const override { return ByteView(_received).subspan(_consumed); }
    Bytes read(std::size_t count) override
    {
        if (count > buffered().size())
            throw net::NetError("Socket error: not enough data");
        const ByteView bytes = buffered().first(count);
        _consumed += count;
        return {bytes.begin(), bytes.end()};
    }
    void expectData() override {}
    void expectNoData() override {}

    /// The server takes the call that connect() began.
    void accept()
    {
        expect(_dialled, "the socket dials before it is answered");
        _connected = true;
        onConnect.send();
    }

    void arrive(ByteView bytes)
    {
        _received.erase(_received.begin(),
                        _received.begin() + static_cast<std::ptrdiff_t>(std::exchange(_consumed, 0)));
        _received.insert(_received.end(), bytes.begin(), bytes.end());
        onData.send();
    }

private:
    bool _dialled = false;
    bool _connected = false;
    Bytes _received;
    std::size_t _consumed = 0;
};

/// The lengths of the reads, drawn from the input's first byte: 0 delivers everything at once, and otherwise the
/// longest read is 2 to the power of the byte modulo 9.
class Cutter {
public:
    explicit Cutter(std::uint8_t choice) : _state(choice), _longest(std::size_t{1} << (choice % 9)) {}

    std::size_t next(std::size_t left)
    {
        if (_state == 0)
            return left;
        // Xorshift: cheap, and the same cuts for the same byte.
        _state ^= _state << 13;
        _state ^= _state >> 17;
        _state ^= _state << 5;
        return std::min(left, 1 + _state % _longest);
    }

private:
    std::uint32_t _state;
    std::size_t _longest;
};

/// What one connection came to.
struct Delivery {
    std::vector<std::string> messages;
    /// The stream turned out to be unreadable, and the socket let it go.
    bool givenUp = false;

    bool operator==(const Delivery&) const = default;
};

struct Connection {
    Ref<StandInStream> stream = create<StandInStream>();
    Ref<sapi::TBSocket> socket;
    Delivery delivery;
};

void onMessage(Delivery& delivery, const Value& message)
{
    expect(message.isObject(), "a message handed on is an object");
    expect(!delivery.givenUp, "nothing is handed on from a stream after it was found unreadable");
    delivery.messages.push_back(toJson(message));
}

/// Never destroyed, as the runtime's other singletons are not.
Connection& connection()
{
    static Connection& instance = []() -> Connection& {
        auto& made = *new Connection;
        made.socket = create<sapi::TBSocket>(
            sapi::TBSocket::Handlers{
                .data = unowned([&made](const Value& message, std::int64_t) { onMessage(made.delivery, message); }),
                .error = unowned([&made](const ErrorProxy&) { made.delivery.givenUp = true; }),
            },
            made.stream);
        // A wrong marker is reported as an uncaught error with the bytes that came instead; it goes nowhere here.
        runtime::onUncaughtError().addHandler(unowned([](const Error&) {}));
        return made;
    }();
    return instance;
}

Bytes frame(ByteView payload)
{
    Bytes bytes{static_cast<std::uint8_t>(MARKER >> 8), static_cast<std::uint8_t>(MARKER & 0xFF)};
    for (int shift = 24; shift >= 0; shift -= 8)
        bytes.push_back(static_cast<std::uint8_t>(payload.size() >> shift));
    bytes.insert(bytes.end(), payload.begin(), payload.end());
    return bytes;
}

Delivery deliver(ByteView bytes, Cutter cutter)
{
    Connection& current = connection();
    current.delivery = {};
    current.socket->connect();
    current.stream->accept();
    for (ByteView left = bytes; !left.empty() && current.stream->connected();) {
        const std::size_t length = cutter.next(left.size());
        try {
            current.stream->arrive(left.first(length));
        } catch (const std::exception& error) {
            // The network's own callers have nobody to refuse an input to.
            std::fprintf(stderr, "Escaped the socket: %s\n", error.what());
            std::abort();
        }
        left = left.subspan(length);
    }
    current.socket->close();
    return std::exchange(current.delivery, {});
}

} // namespace

std::vector<Bytes> seeds()
{
    const Value event = parseJson(R"({"event": "clan.message", "__id": 4, "response": {"text": "hi"}})");
    Bytes stream;
    for (const Value& message : {sampleMessage(), event}) {
        for (const Bytes& payload : {codec::deflateRaw(codec::writeAmf3(message)), toBytes(toJson(message))}) {
            const Bytes one = frame(payload);
            stream.insert(stream.end(), one.begin(), one.end());
        }
    }
    std::vector<Bytes> inputs;
    for (const std::uint8_t cut : CUTS) {
        Bytes input{cut};
        input.insert(input.end(), stream.begin(), stream.end());
        inputs.push_back(std::move(input));
    }
    return inputs;
}

std::vector<std::string> flags()
{
    // Every connection adds its entries to the log, whose rings keep them, so each input keeps more memory than it
    // frees; libFuzzer would then look for leaks after every input, which makes it forty times slower.
    return {"-detect_leaks=0"};
}

void consume(ByteView input)
{
    if (input.empty())
        return;
    const ByteView bytes = input.subspan(1);
    expect(deliver(bytes, Cutter(input[0])) == deliver(bytes, Cutter(0)), "the cuts of the reads change nothing");
}

} // namespace mq::fuzz
