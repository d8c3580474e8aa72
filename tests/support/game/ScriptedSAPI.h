#pragma once

#include "platform/core/Signal.h"
#include "sapi/IBaseSAPI.h"
#include "sapi/socket/ISocketAPI.h"

#include <deque>

namespace mq::test {

/// A server API whose calls wait until the test answers, fails or drops them. It installs itself in `AppSYS`.
class ScriptedSAPI final : public Object, public sapi::IBaseSAPI, private sapi::ISocketAPI {
public:
    struct Call {
        sapi::SAPIRequest request;
        sapi::SAPICallback callback;
        Handler<> dropCallback;
    };

    /// The waiting calls, as `method {params}` separated by "; ".
    std::string pending() const;
    /// These end the oldest waiting call.
    void answer(std::string_view json = "{}");
    void fail(const std::string& type, const std::string& code = {});
    void drop() { takeCall().dropCallback(); }

    /// While set, calls are dropped as they are pushed, as a queue halted after another failure drops them.
    bool dropsAtOnce = false;

    void pushEvent(const std::string& name, std::string_view json);
    void breakSocket() { _onSocketError.send({sapi::SocketEvent::ERROR}); }

    void pushRequest(const sapi::SAPIRequest& request, const sapi::SAPICallback& callback,
                     const std::optional<sapi::SAPIOptions>&) override;
    std::int64_t currentTimeInSec() override;
    double currentTimeInMS() override;
    sapi::ServerTime& time() override;
    sapi::ISocketAPI& socket() override { return *this; }
    bool isOffline() const override { return false; }

private:
    void init() override;
    Call takeCall();
    void addEventListener(sapi::SocketEvent::Kind kind, const Listener& listener) override;
    void removeEventListener(sapi::SocketEvent::Kind, const Listener& listener) override;
    void setAvailable(bool) override {}

    std::deque<Call> _calls;
    Signal1<const sapi::SocketEvent&> _onSocketError;
    int _nextEventId = 0;
};

} // namespace mq::test
