#include "platform/codec/DecodeTask.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace mq::codec {

/// The game runs on one thread, and decoding is the one exception: a large atlas picture or a minute of music takes
/// a tenth of a second or more, which no frame can spare. So decoding runs here, and the writing of downloaded copies
/// to the cache, on work that shares nothing with the game; everything that the threads and the frame loop share is the
/// queue below and the tasks' done flags, all under one mutex. Whatever the results feed (textures, display lists, the
/// mixer) is built by the frame loop.
class DecodeWorkers {
public:
    static DecodeWorkers& instance()
    {
        static DecodeWorkers workers;
        return workers;
    }

    DecodeWorkers(const DecodeWorkers&) = delete;
    DecodeWorkers& operator=(const DecodeWorkers&) = delete;

    ~DecodeWorkers()
    {
        {
            const std::scoped_lock lock(_mutex);
            _isStopping = true;
        }
        _workArrived.notify_all();
        for (std::thread& thread : _threads)
            thread.join();
    }

    void add(std::shared_ptr<DecodeTask> task)
    {
        {
            const std::scoped_lock lock(_mutex);
            _waiting.push_back(std::move(task));
        }
        _workArrived.notify_one();
    }

    bool isDone(const DecodeTask& task)
    {
        const std::scoped_lock lock(_mutex);
        return task._isDone;
    }

    void waitFor(const DecodeTask& task)
    {
        std::unique_lock lock(_mutex);
        _workDone.wait(lock, [&task] { return task._isDone; });
    }

private:
    /// At least two threads keep a screen's pictures and its music apart. A start asks for a dozen atlases at once,
    /// which more cores decode sooner; half of them at most are taken, so that the frame and the renderer keep theirs.
    static constexpr unsigned FEWEST_THREADS = 2;
    static constexpr unsigned MOST_THREADS = 4;

    static unsigned threadCount()
    {
        return std::clamp(std::thread::hardware_concurrency() / 2, FEWEST_THREADS, MOST_THREADS);
    }

    DecodeWorkers()
    {
        for (unsigned i = 0, count = threadCount(); i < count; ++i)
            _threads.emplace_back([this] { run(); });
    }

    void run()
    {
        std::unique_lock lock(_mutex);
        while (true) {
            _workArrived.wait(lock, [this] { return _isStopping || !_waiting.empty(); });
            if (_isStopping)
                return;
            const std::shared_ptr<DecodeTask> task = std::move(_waiting.front());
            _waiting.pop_front();
            lock.unlock();
            // Only this thread touches the work and its failure until the done flag is raised under the lock.
            std::exception_ptr failure;
            try {
                task->_work();
            } catch (...) {
                failure = std::current_exception();
            }
            task->_work = nullptr;
            lock.lock();
            task->_failure = std::move(failure);
            task->_isDone = true;
            _workDone.notify_all();
        }
    }

    std::mutex _mutex;
    std::condition_variable _workArrived;
    std::condition_variable _workDone;
    std::deque<std::shared_ptr<DecodeTask>> _waiting;
    bool _isStopping = false;
    std::vector<std::thread> _threads;
};

std::shared_ptr<DecodeTask> DecodeTask::start(std::function<void()> work)
{
    auto task = std::make_shared<DecodeTask>();
    task->_work = std::move(work);
    DecodeWorkers::instance().add(task);
    return task;
}

bool DecodeTask::isDone() const
{
    return DecodeWorkers::instance().isDone(*this);
}

void DecodeTask::finish()
{
    DecodeWorkers::instance().waitFor(*this);
    if (_failure)
        std::rethrow_exception(std::exchange(_failure, nullptr));
}

} // namespace mq::codec
