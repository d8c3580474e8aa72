#include "sapi/socket/TBSocket.h"

#include "platform/codec/CodecError.h"
#include "platform/core/Json.h"
#include "platform/core/Text.h"
#include "platform/runtime/Settings.h"
#include "sapi/BaseSAPI.h"
#include "sapi/SAPISettings.h"
#include "sapi/tools/SAPIFormatSettings.h"
#include "sapi/tools/SAPIResponseParser.h"
#include "sapi/tools/Secrets.h"
#include "util/log/ILogger.h"

#include <fmt/format.h>

#include <cmath>

namespace mq::sapi {

namespace {

constexpr std::uint32_t SUGAR = 541;
constexpr std::size_t MARKER_SIZE = 2;
constexpr std::size_t LENGTH_SIZE = 4;
constexpr std::size_t FRAME_HEADER_SIZE = MARKER_SIZE + LENGTH_SIZE;

constexpr int CONNECT_TIMEOUT = 10000;
constexpr int RECONNECT_START_TIMEOUT = 1000;
constexpr int RECONNECT_TIMEOUT_STEP = 1500;
constexpr int RECONNECT_MULTIPLIER = 2;
constexpr int MIN_BLOCKED_DELAY = 2000;
constexpr int MAX_RECONNECTS_COUNT = 100;

std::uint32_t readBigEndian(ByteView bytes)
{
    std::uint32_t number = 0;
    for (const std::uint8_t byte : bytes)
        number = number << 8 | byte;
    return number;
}

void appendBigEndian(Bytes& bytes, std::size_t number, std::size_t size)
{
    while (size-- > 0)
        bytes.push_back(static_cast<std::uint8_t>(number >> 8 * size));
}

/// The texts are joined rather than the objects merged: a call with a "pid" of its own carries that key twice, and
/// the server reads both.
std::string joinObjects(std::string first, std::string_view second)
{
    first.back() = ',';
    return first.append(second.substr(1));
}

/// Bytes above ASCII are sign-extended into U+FF80 to U+FFFF.
std::string signedBytesAsText(ByteView bytes)
{
    std::string text;
    for (const std::uint8_t byte : bytes)
        utf8::append(text, static_cast<char16_t>(static_cast<std::int8_t>(byte)));
    return text;
}

} // namespace

TBSocket::TBSocket(Handlers handlers, Ref<SocketStream> stream)
    : _handlers(std::move(handlers)), _socket(std::move(stream))
{
}

void TBSocket::init()
{
    _socket->onConnect.addHandler({this, &TBSocket::onConnected});
    _socket->onData.addHandler({this, &TBSocket::readFrames});
    _socket->onClose.addHandler({this, &TBSocket::onPeerClosed});
    _socket->onError.addHandler({this, &TBSocket::onNetworkError});
}

void TBSocket::initialize(std::string_view host)
{
    close();
    _host = net::hostWithoutPort(host);
}

void TBSocket::connect(const Handler<>& callback)
{
    _connectCallback = callback;
    runtime::cancel(_timer);
    _initialized = false;
    _socket->connect(_host, runtime::settings().socketPort, CONNECT_TIMEOUT);
}

void TBSocket::write(const Value& message, const Value& header, const Handler<const Value&>& onSend)
{
    const std::string payload =
        joinObjects(SAPIFormatSettings::protocolObjectString(), joinObjects(toJson(header), toJson(message)));
    Bytes frame;
    appendBigEndian(frame, SUGAR, MARKER_SIZE);
    appendBigEndian(frame, payload.size(), LENGTH_SIZE);
    frame.insert(frame.end(), payload.begin(), payload.end());

    onSend(Value::object(
        {{"data", message}, {"authData", header}, {"format", SAPIFormatSettings::protocolObject()["format"]}}));
    try {
        _socket->write(frame);
    } catch (const net::NetError& error) {
        onNetworkError(error);
    }
}

void TBSocket::changeHost(std::string_view host)
{
    initialize(host);
    reconnectAfterSoftError();
}

void TBSocket::reconnectAfterSoftError()
{
    close();
    _initialized = false;
    tryReconnect();
}

void TBSocket::setForcedClose(bool forcedClose)
{
    _forcedClose = forcedClose;
    runtime::cancel(_timer);
    close();
}

void TBSocket::markInitialized()
{
    _initialized = true;
    _handlers.init();
}

void TBSocket::onConnected()
{
    logger().logWarning("SOCKET CONNECTED");
    _reconnectCount = 0;
    runtime::cancel(_timer);
    const Handler<> callback = std::exchange(_connectCallback, {});
    markInitialized();
    callback();
}

void TBSocket::onPeerClosed()
{
    logger().logError("SOCKET CLOSED");
    _handlers.close();
    tryReconnect();
}

void TBSocket::onNetworkError(const net::NetError& error)
{
    handleError(ErrorProxyFactory::create(ErrorEvent{error.name(), error.what(), error.errorID(), "Socket"}),
                Fault::Network);
}

void TBSocket::handleError(const ErrorProxy& error, Fault fault)
{
    logger().logError("SOCKET ERROR ", error.toValue());
    // Closed first, so that no handler sends its next call into a connection that is about to go.
    close();
    if (fault != Fault::Network)
        markInitialized();
    const Handler<> callback = _connectCallback;
    callback();
    _handlers.error(error);

    if (runtime::isPending(_timer))
        return;
    if (fault == Fault::GivingUp)
        _handlers.reconnect(false);
    else
        tryReconnect();
}

void TBSocket::readFrames()
{
    while (readFrame()) {
    }
    if (!_socket->buffered().empty())
        expectAnswer();
}

/// False when no whole frame is buffered.
bool TBSocket::readFrame()
{
    const ByteView buffered = _socket->buffered();
    if (buffered.size() < FRAME_HEADER_SIZE)
        return false;
    const std::uint32_t marker = readBigEndian(buffered.first(MARKER_SIZE));
    const std::size_t length = readBigEndian(buffered.subspan(MARKER_SIZE, LENGTH_SIZE));
    if (marker != SUGAR)
        reportWrongMarker(marker);
    if (marker != SUGAR || length > codec::MAX_DECODED_SIZE) {
        dropInvalidData();
        return false;
    }
    if (buffered.size() < FRAME_HEADER_SIZE + length)
        return false;

    const std::int64_t stamp = runtime::getTimer();
    const Bytes frame = _socket->read(FRAME_HEADER_SIZE + length);
    const Value message = SAPIResponseParser::parseSocketResponse(ByteView(frame).subspan(FRAME_HEADER_SIZE));
    if (message.hasValue())
        runtime::guarded([&] { _handlers.data(message, stamp); });
    else
        dropInvalidData();
    return true;
}

/// What came instead of a frame is usually an error page, which the client's error report should show.
void TBSocket::reportWrongMarker(std::uint32_t marker)
{
    logger().logError(fmt::format("SUGAR WRONG: {}", marker));
    runtime::guarded([this] { throw Error(maskSecretsInText(signedBytesAsText(_socket->buffered()))); });
}

void TBSocket::dropInvalidData()
{
    handleError(ErrorProxyFactory::create(Error("TBSocket error invalid data!")), Fault::InvalidData);
}

void TBSocket::tryReconnect()
{
    if (_RECONNECTS_COUNT++ > MAX_RECONNECTS_COUNT)
        setForcedClose(true);
    if (_forcedClose) {
        logger().logWarning("CONNECTION FORCIBLY CLOSED! NEED TO RELAUNCH APPLICATION");
        return _handlers.reconnect(false);
    }
    if (available() || !BaseSAPI::socketsAvailable)
        return;

    const int delay = nextReconnectDelay();
    runtime::cancel(_timer);
    ++_reconnectCount;
    if (SAPISettings::socketReconnectLimit != 0 && _reconnectCount > SAPISettings::socketReconnectLimit)
        return handleError(ErrorProxyFactory::create(Error("reconnection limit")), Fault::GivingUp);

    logger().logWarning(fmt::format("RECONNECT AFTER: {} MS.", delay));
    if (reconnectIsBlocked)
        _timer = runtime::setTimeout(std::max(MIN_BLOCKED_DELAY, delay), {this, &TBSocket::tryReconnect});
    else
        _timer = runtime::setTimeout(delay, {this, [this] { connect({this, &TBSocket::onSocketReconnected}); }});
}

int TBSocket::nextReconnectDelay() const
{
    const double delay = _reconnectCount == 0
                             ? RECONNECT_START_TIMEOUT
                             : RECONNECT_TIMEOUT_STEP * std::pow(RECONNECT_MULTIPLIER, _reconnectCount);
    return trunc32(std::min<double>(delay, SAPISettings::socketReconnectMaxTimeout));
}

void TBSocket::onSocketReconnected()
{
    if (available())
        _handlers.reconnect(true);
}

} // namespace mq::sapi
