/*
 * Feeds jobs to its processor one by one. Each job that enters passes through tryProcess, which
 * starts the next one only when none is current and the queue is not halted; onDone frees the
 * place and calls it again. Halting leaves the current job in place, and the way of resuming
 * decides whether it is sent again, put back or dropped.
 */
#include "sapi/job/SAPIJobQueue.h"

#include "sapi/BaseSAPI.h"
#include "util/log/ILogger.h"

#include <fmt/format.h>

namespace mq::sapi {

void SAPIJobQueue::push(const Ref<SAPIJob>& job)
{
    enqueue(job, false);
}

void SAPIJobQueue::unshift(const Ref<SAPIJob>& job)
{
    enqueue(job, true);
}

void SAPIJobQueue::enqueue(const Ref<SAPIJob>& job, bool atFront)
{
    // The drop callback runs within the push itself, and the job is never stored.
    if (_halted)
        return job->options.dropCallback();
    _waitingJobs.insert(atFront ? _waitingJobs.begin() : _waitingJobs.end(), job);
    tryProcess();
}

void SAPIJobQueue::resume()
{
    if (BaseSAPI::socketsAvailable)
        _halted ? hardResume() : softResume();
}

void SAPIJobQueue::resumeWith(const Ref<SAPIJob>& job)
{
    if (!BaseSAPI::socketsAvailable)
        return;
    logger().logWarning(fmt::format("SAPIJobQueue: resend. job: #{} method: {}", job->id, job->request.method));
    if (_currentJob) {
        _processor->abortJob(_currentJob);
        // The interrupted job goes back first and the resent one then in front of it: with B
        // current and C waiting, resuming with A gives the order A, B, C.
        _waitingJobs.push_front(std::exchange(_currentJob, {}));
    }
    _halted = false;
    _waitingJobs.push_front(job);
    tryProcess();
}

void SAPIJobQueue::softResume()
{
    logger().logWarning(fmt::format("SAPIJobQueue: soft resume. _currentJob: {} method: {}",
                                    _currentJob ? fmt::format("#{}", _currentJob->id) : "null",
                                    _currentJob ? _currentJob->request.method : "null"));
    _currentJob ? processCurrentJob() : tryProcess();
}

void SAPIJobQueue::hardResume()
{
    logger().logWarning("SAPIJobQueue: hard resume.");
    // The queue is emptied and the halt lifted before any callback runs, so a callback that pushes
    // a new job finds a working queue and its job is not dropped with the old ones.
    std::deque<Ref<SAPIJob>> dropped = std::exchange(_waitingJobs, {});
    if (_currentJob) {
        _processor->abortJob(_currentJob);
        dropped.push_front(std::exchange(_currentJob, {}));
    }
    _halted = false;
    for (const Ref<SAPIJob>& job : dropped)
        runtime::guarded(job->options.dropCallback);
}

void SAPIJobQueue::tryProcess()
{
    if (_currentJob || _waitingJobs.empty() || _halted)
        return;
    _currentJob = _waitingJobs.front();
    _waitingJobs.pop_front();
    processCurrentJob();
}

void SAPIJobQueue::processCurrentJob()
{
    _processor->process(_currentJob, {this, &SAPIJobQueue::onDone}, {this, &SAPIJobQueue::onSend});
}

void SAPIJobQueue::onSend(const Value& sentRecord)
{
    _currentJob->extSendStamp = runtime::getTimer();
    BaseSAPI::instance->onJobSend(_currentJob, *this, sentRecord);
}

void SAPIJobQueue::onDone(std::string_view transport)
{
    // The job stays current here, so that a later resume can still drop it or put it back.
    if (_halted)
        return;
    // The place is freed before the callback, which may itself push a job and start it; tryProcess
    // below then finds one current and does nothing.
    const Ref<SAPIJob> job = std::exchange(_currentJob, {});
    // A callback that throws must not strand the jobs behind it.
    runtime::guarded([&] { BaseSAPI::instance->onJobDone(job, *this, transport); });
    tryProcess();
}

} // namespace mq::sapi
