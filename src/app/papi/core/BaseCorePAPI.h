#pragma once

#include "app/papi/core/BaseExtCall.h"
#include "platform/core/Value.h"
#include "util/IBaseCorePAPI.h"

namespace mq::app {

class ProcessesManager;

/// What all platforms' core APIs share: the player's id, and the bookkeeping of calls that go out to the platform.
/// A new one becomes `AppSYS::corePAPI`.
class BaseCorePAPI : public Object, public IBaseCorePAPI {
public:
    /// Needs the console.
    void initialize(const Handler<>& callback);

    std::string code() const final { return _code; }
    std::string playerID() const final { return _playerID; }

    bool externalProcessesEnabled() const final;
    void enableExternalProcesses();
    void disableExternalProcesses();
    /// In milliseconds; see ProcessesManager.
    void setExternalProcessesActiveTimeLimit(int limit);
    void clearExternalProcessesActiveTimeLimit();

protected:
    /// Takes the call that got the player's id, if one was needed, and the id.
    using PlatformHandler = Handler<const Ref<BaseExtCall>&, std::string>;

    explicit BaseCorePAPI(std::string code) : _code(std::move(code)) {}

    void init() override;
    virtual void initPlatform(const PlatformHandler& done) = 0;
    virtual bool requestDurationReportsEnabled() const { return true; }

    static void log(std::string text, Value content = {}, bool reportable = true);

    /// The start handler, or the deny handler while external processes are off, runs before this returns.
    Ref<BaseExtCall> beginExtCall(std::string method, std::string protocol,
                                  const BaseExtCall::CallHandler& startHandler,
                                  const BaseExtCall::CallHandler& revokeHandler,
                                  const BaseExtCall::CallHandler& denyHandler);
    static void endExtCall(const Ref<BaseExtCall>& call) { call->finish(); }
    void tryMakeExtCallDurationReport(const BaseExtCall& call, std::string_view responseType,
                                      std::int64_t beginStamp) const;

    std::string _playerID;

private:
    void registerConsoleCommands();
    static void logInitOutcome(const Ref<BaseExtCall>& call);

    std::string _code;
    Ref<ProcessesManager> _externalProcessManager;
};

} // namespace mq::app
