#pragma once

#include "platform/core/Signal.h"
#include "platform/core/Value.h"

#include <string>

namespace mq::net {
class TcpSocket;
class NetError;
} // namespace mq::net

namespace mq::sapi {

/// One connection to the developer's message proxy: JSON objects both ways, each after its length as a signed 32-bit
/// big-endian number of bytes.
class Client final : public Object {
public:
    SignalAny<Client&, const Value&> onMessageIn;
    SignalAny<Client&, const Value&> onMessageOut;
    SignalAny<Client&> onConnect;
    /// The proxy has closed the connection.
    SignalAny<Client&> onClose;
    SignalAny<const net::NetError&> onError;

    /// Without a socket it makes its own.
    explicit Client(std::string pid, Ref<net::TcpSocket> socket = nullptr);

    /// Dropped while the connection is not up.
    void sendMessage(const Value& message);

    const std::string& pid() const { return _pid; }
    const Ref<net::TcpSocket> socket;

private:
    void init() override;
    void readMessages();

    std::string _pid;
    /// The payload length waited for; 0 for none.
    int _nextLength = 0;
};

} // namespace mq::sapi
