#pragma once

#include "sapi/job/SAPIJobLoader.h"
#include "sapi/socket/SocketAPI.h"

namespace mq::sapi {

/// Hands a call to the socket service and picks its answer out by the job's id.
class SAPIJobSocketLoader final : public SAPIJobLoader {
public:
    static constexpr std::string_view TYPE = "socket";

    SAPIJobSocketLoader() : SAPIJobLoader(TYPE) {}

    void load(const Ref<SAPIJob>& job, const Handler<>& onLoaded, const SendHandler& onSend) override;

    bool initialized() const override { return _socket->initialized(); }
    bool available() const override { return _socket->available(); }
    void setInitHandler(const Handler<>& handler) override;

private:
    void init() override;
    void onData(const SocketEvent& event);
    void onError(const SocketEvent& event);
    Value answerWithoutId(const Value& payload) const;

    Ref<SocketAPI> _socket = SocketAPI::instance;
    Handler<> _initHandler;
};

} // namespace mq::sapi
