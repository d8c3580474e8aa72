#pragma once

#include <exception>
#include <functional>
#include <memory>

namespace mq::codec {

/// Decoding work (bytes in, pixels or samples out), or the writing of bytes in hand to a file, that runs on a decoding
/// thread while the frames go on.
///
/// The work must touch nothing but what it captures: no Ref, no display list, no GPU, no mixer. Whoever started it
/// reads what it made only after isDone() or finish().
class DecodeTask {
public:
    /// Queues `work` for the next free decoding thread. Work starts in the order in which it was queued.
    static std::shared_ptr<DecodeTask> start(std::function<void()> work);

    /// True once the work has run, whether it succeeded or threw.
    bool isDone() const;
    /// Waits until the work has run, then throws what it threw.
    void finish();

private:
    friend class DecodeWorkers;

    std::function<void()> _work;
    std::exception_ptr _failure;
    bool _isDone = false;
};

} // namespace mq::codec
