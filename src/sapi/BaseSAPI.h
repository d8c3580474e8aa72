#pragma once

#include "platform/runtime/Runtime.h"
#include "sapi/IBaseSAPI.h"
#include "sapi/SAPIIdleManager.h"
#include "sapi/ServerClock.h"

#include <functional>

namespace mq::sapi {

struct SAPIJob;
class SAPIJobQueue;
class SocketAPI;

/// The server API's core. It keeps the queues and handles every finished job: the clocks, redirects, the error policy,
/// the callback, the log and the reports. Creating it opens the socket to the host of the launch parameters.
class BaseSAPI : public Object, public IBaseSAPI {
public:
    /// Redirects of one call that are followed; the next one ends the game.
    static constexpr int MAX_REDIRECTS_IN_A_ROW = 5;
    /// How often a call that asks for it is sent again after a lost connection, and how long it has in all from its
    /// first send: a server that never answers it is given up on within half a minute of the start.
    static constexpr int MAX_RESENDS = 3;
    static constexpr int RESEND_PERIOD = 25000;

    /// Whether an error that no caller takes over ends the game.
    using FatalityChecker = std::function<bool(const SAPIError&)>;
    using LogFilter = std::function<Value(const Value&)>;

    static inline Ref<BaseSAPI> instance;
    /// The socket has carried a job to its end and has not been disabled since.
    static inline bool socketsAvailable = false;

    /// Rewrite the content of the "send" and "done" log entries. Signatures are masked with or without them.
    LogFilter customSendLogFunction;
    LogFilter customDoneLogFunction;

    /// A call has failed and the error policy has taken it.
    Signal connectionLost;
    Signal connectionRestored;
    /// The socket is closed for good.
    Signal connectionForcedClosed;
    /// The socket has reconnected while no failed call was waiting for that.
    Signal connectionRestoredBetweenRequestsSignal;
    Signal onSlowRequestAdded;
    Signal onSlowRequestRemoved;

    explicit BaseSAPI(FatalityChecker isFatal);

    void pushRequest(const SAPIRequest& request, const SAPICallback& callback = {},
                     const std::optional<SAPIOptions>& options = {}) override;
    /// On the queue of the server API's own calls, whatever the options say.
    void pushSystemRequest(const SAPIRequest& request, const SAPICallback& callback = {},
                           const std::optional<SAPIOptions>& options = {});
    /// Halts the default queue.
    void halt();

    /// From now on calls go by HTTP and nothing reconnects.
    static void disableSocket();
    static void enableSocket();

    const std::string& host() const { return _host; }
    const std::string& processID() const { return _processID; }
    /// Ends in a slash; the method's name follows it.
    std::string httpBaseURL() const;
    /// Moves the socket too, when it is in use.
    void updateProcessAndHost(std::string processID, std::string host);

    std::int64_t currentTimeInSec() override { return trunc64(currentTimeInMS() / 1000); }
    double currentTimeInMS() override { return _clock.milliseconds(); }
    ServerTime& time() override { return _time; }
    ISocketAPI& socket() override;
    bool isOffline() const override { return false; }

    // For the queues and their processors.
    void onJobSend(const Ref<SAPIJob>& job, SAPIJobQueue& queue, const Value& sentRecord);
    void onJobDone(const Ref<SAPIJob>& job, SAPIJobQueue& queue, std::string_view transport);
    void addSlowRequest();
    void removeSlowRequest() { onSlowRequestRemoved.send(); }
    /// A developer's setting: answers are held back until this many milliseconds after sending.
    int responseDelay() const { return _responseDelay; }

protected:
    void init() override;

    virtual void onInitComplete(const SocketEvent& event);
    virtual void triggerFatalError(const SAPIError& error, const SAPIRequest& request);
    virtual std::string getLogTitle(std::string_view stage, const SAPIJob& job, const SAPIJobQueue& queue) const;
    virtual void onUpdateProcessAndHostFailed();
    virtual void onSocketReconnectedBetweenRequests();
    /// The title of the idle error's box; empty leaves it to the box.
    virtual std::string idleErrorTitle() const { return {}; }

    /// The fatal error of a server that cannot be reached.
    void triggerConnectionError();

    Ref<SocketAPI> _socket;

private:
    /// A call whose queue is halted until the socket has reconnected.
    struct FailedCall {
        Ref<SAPIJob> job;
        Ref<SAPIJobQueue> queue;
    };

    void pushJob(SAPIJobQueue& queue, const Ref<SAPIJob>& job);
    void logJob(std::string_view stage, const SAPIJob& job, const SAPIJobQueue& queue, const Value& content,
                const LogFilter& filter = {}) const;
    void measureServerTime(const SAPIJob& job);
    void followRedirect(const Ref<SAPIJob>& job, SAPIJobQueue& queue, std::string_view transport);
    void endRedirectLoop(const Ref<SAPIJob>& job, const SAPIJobQueue& queue);
    void recordOutcome(SAPIJob& job, const SAPIJobQueue& queue);
    void deliver(const SAPIJob& job, std::string_view transport);
    static void reportDuration(const SAPIJob& job, std::string_view transport, std::string_view responseType);

    void keepAlive();
    void onEnterFrame();
    void onIdle();

    // BaseSAPIErrorPolicy.cpp
    void applyErrorPolicy(const FailedCall& call, std::string_view transport);
    static bool isLostBySocket(const SAPIJob& job, std::string_view transport);
    static bool mayResend(const SAPIJob& job);
    void reportError(const SAPIError& error);
    void reconnectFor(const FailedCall& call);
    void onFailedCallsReconnected();
    void onFailedCallsReconnectFailed();
    void onHttpRestored();
    void endFatally(const SAPIJob& job);
    void closeForGood();
    void attachReconnectListeners();
    void removeReconnectListeners();
    void onUpdateProcessAndHostSuccess();

    // BaseSAPICommands.cpp
    void addConsoleCommands();

    FatalityChecker _isFatal;
    std::string _host;
    std::string _processID;

    Ref<SAPIJobQueue> _defaultQueue;
    Ref<SAPIJobQueue> _systemQueue;
    std::vector<Ref<SAPIJobQueue>> _customQueues;
    int _customQueueCounter = 0;
    std::vector<FailedCall> _failedCalls;

    ServerClock _clock;
    ServerTime _time;
    SAPIIdleManager _idleManager;
    bool _dumpRequestSent = false;
    bool _keepAliveInProgress = false;
    int _responseDelay = 0;
};

} // namespace mq::sapi
