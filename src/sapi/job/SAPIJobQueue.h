#pragma once

#include "sapi/job/SAPIJobProcessor.h"

#include <deque>

namespace mq::sapi {

/// Sends its jobs one at a time, in order. A halted queue drops what is pushed and ignores the end of its job.
class SAPIJobQueue : public Object {
public:
    explicit SAPIJobQueue(std::string name) : _name(std::move(name)) {}

    const std::string& name() const { return _name; }

    void push(const Ref<SAPIJob>& job);
    /// Ahead of all waiting jobs.
    void unshift(const Ref<SAPIJob>& job);

    void halt() { _halted = true; }
    /// A halted queue resumes empty; any other sends its current job again. Does nothing without sockets.
    void resume();
    /// Resumes with the job in front, sent again, and keeps what waits behind it. Does nothing without sockets.
    void resumeWith(const Ref<SAPIJob>& job);

private:
    void enqueue(const Ref<SAPIJob>& job, bool atFront);
    void tryProcess();
    void processCurrentJob();
    void softResume();
    void hardResume();
    void onSend(const Value& sentRecord);
    void onDone(std::string_view transport);

    std::string _name;
    std::deque<Ref<SAPIJob>> _waitingJobs;
    Ref<SAPIJob> _currentJob;
    Ref<SAPIJobProcessor> _processor = create<SAPIJobProcessor>();
    bool _halted = false;
};

} // namespace mq::sapi
