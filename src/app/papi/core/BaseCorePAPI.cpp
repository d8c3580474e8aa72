/*
 * Starts the platform and puts each outside call under one ProcessesManager, which can be switched
 * on and off or given a time limit. beginExtCall registers a call there for as long as it runs,
 * and denies it at once while the manager is disabled. init() has to come first, since the limit,
 * switch and call methods all use the manager it creates. Console commands reach the same methods
 * as the code does.
 */
#include "app/papi/core/BaseCorePAPI.h"

#include "app/AppSYS.h"
#include "app/papi/core/ProcessesManager.h"
#include "platform/runtime/Runtime.h"
#include "sapi/statistic/RequestDurationReporter.h"
#include "util/console/IConsole.h"
#include "util/log/ILogger.h"

#include <fmt/format.h>

namespace mq::app {

using sapi::RequestDurationReporter;

void BaseCorePAPI::init()
{
    AppSYS::corePAPI = this;
    // Both callbacks capture nothing, so the manager does not hold a reference back to this
    // object.
    _externalProcessManager =
        create<ProcessesManager>([] { log("total latency limit exceeded! any external processes disabled now!"); },
                                 [](int timePassed) { log(fmt::format("total latency passed: {} ms", timePassed)); });
}

void BaseCorePAPI::initialize(const Handler<>& callback)
{
    // Taken before any other work, so the duration report covers the whole start and not just the
    // platform call.
    const std::int64_t beginStamp = runtime::getTimer();
    log("core: " + _code);
    log("core init...");
    registerConsoleCommands();

    // The call may be null, which counts as a completed start without a report. A denied or
    // revoked call still reaches callback, so the loading chain goes on in every case. The id is
    // stored before callback runs, so code started from there can already read it.
    const auto onPlatformReady = [this, beginStamp, callback](const Ref<BaseExtCall>& call, const std::string& id) {
        logInitOutcome(call);
        _playerID = id;
        if (call)
            tryMakeExtCallDurationReport(*call, RequestDurationReporter::RESPONSE_TYPE_OK, beginStamp);
        callback();
    };
    initPlatform({this, onPlatformReady});
}

void BaseCorePAPI::registerConsoleCommands()
{
    IConsole& console = *AppSYS::console;
    const auto setLimit = [this](const ConsoleArgs& args) { setExternalProcessesActiveTimeLimit(args.getInt(0)); };
    console.addCommand("papi_enable", {this, &BaseCorePAPI::enableExternalProcesses}, "включить работу с платформой");
    console.addCommand("papi_disable", {this, &BaseCorePAPI::disableExternalProcesses},
                       "выключить работу с платформой");
    console.addCommand("papi_set_limit", {this, setLimit},
                       "задать порог времени (ms) для автоотключения работы с платформой", false, {"limit"},
                       {ConsoleArgType::Int});
    console.addCommand("papi_clear_limit", {this, &BaseCorePAPI::clearExternalProcessesActiveTimeLimit},
                       "снять порог времени (ms) для автоотключения работы с платформой");
}

void BaseCorePAPI::logInitOutcome(const Ref<BaseExtCall>& call)
{
    // A call in none of these states logs nothing.
    if (!call || call->isProcessed())
        log("core init complete");
    else if (call->isDenied())
        log("core init denied!");
    else if (call->isRevoked())
        log("core init revoked!");
}

bool BaseCorePAPI::externalProcessesEnabled() const
{
    return _externalProcessManager->enabled();
}

void BaseCorePAPI::enableExternalProcesses()
{
    log("next following external processes enabled now!");
    _externalProcessManager->enable();
}

void BaseCorePAPI::disableExternalProcesses()
{
    log("any external processes disabled now!");
    _externalProcessManager->disable();
}

void BaseCorePAPI::setExternalProcessesActiveTimeLimit(int limit)
{
    log(fmt::format("total latency limit set to {} ms", limit));
    _externalProcessManager->setActiveTimeLimit(limit);
}

void BaseCorePAPI::clearExternalProcessesActiveTimeLimit()
{
    log("total latency limit removed");
    _externalProcessManager->clearActiveTimeLimit();
}

void BaseCorePAPI::log(std::string text, Value content, bool reportable)
{
    logger().logPAPI(std::move(text), LoggerContentType::OBJECT_LAZYPACKING, std::move(content), reportable);
}

Ref<BaseExtCall> BaseCorePAPI::beginExtCall(std::string method, std::string protocol,
                                            const BaseExtCall::CallHandler& startHandler,
                                            const BaseExtCall::CallHandler& revokeHandler,
                                            const BaseExtCall::CallHandler& denyHandler)
{
    const auto call =
        create<BaseExtCall>(std::move(method), std::move(protocol), startHandler, revokeHandler, denyHandler);
    // The caller gets a call object even when it is denied, not null, and has to look at its
    // state. A denied call is not registered with the manager.
    if (!externalProcessesEnabled()) {
        call->deny();
        return call;
    }
    // Registered before start, so the id already exists if the call finishes while start is still
    // running. The stored handler keeps the call alive and lets the manager revoke it.
    const int id = _externalProcessManager->addActiveItem(unowned([call] { call->revoke(); }));
    call->start({this, [this, id] { _externalProcessManager->removeActiveItem(id); }});
    return call;
}

void BaseCorePAPI::tryMakeExtCallDurationReport(const BaseExtCall& call, std::string_view responseType,
                                                std::int64_t beginStamp) const
{
    // Denied, revoked and unfinished calls are left out, as the report needs both the start and
    // finish stamps of the call. It carries two spans: from beginStamp to now, and the call's own.
    if (!requestDurationReportsEnabled() || !call.isProcessed())
        return;
    RequestDurationReporter::instance().trySendReport(RequestDurationReporter::TYPE_PAPI, call.protocol(),
                                                      call.method(), responseType, beginStamp, runtime::getTimer(),
                                                      call.startStamp(), call.finishStamp());
}

} // namespace mq::app
