#pragma once

#include "platform/core/Handler.h"

#include <string>

namespace mq::app {

/// One call that goes out to the platform. It is denied, or else started and later finished; in between it may be
/// revoked.
class BaseExtCall final : public Object {
public:
    using CallHandler = Handler<const Ref<BaseExtCall>&>;

    BaseExtCall(std::string method, std::string protocol, CallHandler startHandler, CallHandler revokeHandler,
                CallHandler denyHandler);

    void start(const Handler<>& finishHandler);
    void deny();
    void revoke();
    void finish();

    const std::string& method() const { return _method; }
    /// The channel that the call goes through.
    const std::string& protocol() const { return _protocol; }
    std::int64_t startStamp() const { return _startStamp; }
    std::int64_t finishStamp() const { return _finishStamp; }
    bool isProcessed() const { return _isProcessed; }
    bool isRevoked() const { return _isRevoked; }
    bool isDenied() const { return _isDenied; }

private:
    std::string _method;
    std::string _protocol;
    CallHandler _startHandler;
    CallHandler _revokeHandler;
    CallHandler _denyHandler;
    Handler<> _finishHandler;
    std::int64_t _startStamp = 0;
    std::int64_t _finishStamp = 0;
    bool _isProcessed = false;
    bool _isRevoked = false;
    bool _isDenied = false;
};

} // namespace mq::app
