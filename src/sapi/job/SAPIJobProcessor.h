#pragma once

#include "platform/runtime/Runtime.h"
#include "sapi/job/SAPIJobLoader.h"

namespace mq::sapi {

/// Takes one job at a time to its end: chooses the transport, marks the call slow and times it out.
class SAPIJobProcessor : public Object {
public:
    /// Receives the name of the transport.
    using DoneHandler = Handler<std::string_view>;

    SAPIJobProcessor();

    void process(const Ref<SAPIJob>& job, const DoneHandler& onDone, const SAPIJobLoader::SendHandler& onSend);
    /// Forgets the job, if it is the one being processed. Its transport is not stopped.
    void abortJob(const Ref<SAPIJob>& job);

private:
    void chooseTransport();
    void onSocketChanged();
    void send(const Ref<SAPIJobLoader>& transport);
    static int timeLimitOf(const SAPIJob& job);
    static int waitLimitOf(const SAPIJob& job);
    void onWaitedInVain();
    void onTransportSend(const Value& sentRecord);
    void onSlow();
    void onTimeout();
    void onLoaded(int jobId);
    void finish();
    void clear();

    Ref<SAPIJobLoader> _socketTransport;
    Ref<SAPIJobLoader> _httpTransport;
    Ref<SAPIJobLoader> _currentTransport;
    Ref<SAPIJob> _job;
    DoneHandler _onDone;
    SAPIJobLoader::SendHandler _onSend;
    /// The slow mark, the time-out and the developer's response delay.
    std::vector<runtime::TimerId> _timers;
    /// The end of the time that a call sent before has, while it waits for the socket.
    runtime::TimerId _waitTimer = 0;
    bool _slowDetected = false;
};

} // namespace mq::sapi
