#include "sapi/job/SAPIJobSocketLoader.h"

#include "platform/core/Json.h"
#include "sapi/tools/Envelope.h"
#include "sapi/tools/Secrets.h"

#include <fmt/format.h>

namespace mq::sapi {

void SAPIJobSocketLoader::init()
{
    _socket->addEventListener(SocketEvent::DATA_RECIEVED, {this, &SAPIJobSocketLoader::onData});
    _socket->addEventListener(SocketEvent::ERROR, {this, &SAPIJobSocketLoader::onError});
}

void SAPIJobSocketLoader::load(const Ref<SAPIJob>& job, const Handler<>& onLoaded, const SendHandler& onSend)
{
    _job = job;
    _onLoaded = nullptr;
    const Value address = Value::object({{"api", job->request.method}, {"requestId", job->id}});
    _socket->pushRequest(merged(address, job->request.params()), onSend);
    if (_job)
        _onLoaded = onLoaded;
    else // The write has failed, and ended the job already.
        runtime::setTimeout(0, onLoaded);
}

void SAPIJobSocketLoader::setInitHandler(const Handler<>& handler)
{
    // After a reconnect the first of the two can come while the service is not yet available.
    for (const SocketEvent::Kind kind : {SocketEvent::INIT_COMPLETE, SocketEvent::RECONNECT_SUCCESSED}) {
        _socket->removeEventListener(kind, _initHandler);
        if (handler)
            _socket->addEventListener(kind, handler);
    }
    _initHandler = handler;
}

void SAPIJobSocketLoader::onData(const SocketEvent& event)
{
    const int requestId = event.data["requestId"].toInt();
    if (!_job || (requestId != 0 && requestId != _job->id))
        return;
    _job->data = requestId == 0 ? answerWithoutId(event.data) : event.data;
    _job->extResponseStamp = event.extResponseStamp;
    endJob();
}

void SAPIJobSocketLoader::onError(const SocketEvent& event)
{
    if (!_job)
        return;
    _job->error = event.error;
    _job->extResponseStamp = runtime::getTimer();
    endJob();
}

Value SAPIJobSocketLoader::answerWithoutId(const Value& payload) const
{
    Value answer = merged(payload, Value::object({{"requestId", 0}}));
    // The stack reaches the log and error reports. A call that is kept out of the log, such as one that carries the
    // device-link code, may hold a secret in its params or its answer that no mask knows, so it is named only.
    const std::string stack =
        _job->options.writeToLog ? fmt::format("request: {}{}\n data recieved: \n{}", _job->request.method,
                                               toJson(maskSecrets(_job->request.params())), toJson(maskSecrets(answer)))
                                 : "request: " + _job->request.method;
    answer.set("error", Value::object({{"message", "no request id found"}, {"stack", stack}, {"code", 0}}));
    return answer;
}

} // namespace mq::sapi
