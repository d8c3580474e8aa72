#pragma once

#include "platform/core/Value.h"

#include <functional>
#include <vector>

namespace mq::test {

/// How a run in a child process ended.
struct ChildRun {
    /// It returned, and no expectation of the test failed in it.
    bool succeeded = false;
    /// What it returned; absent when it did not return.
    Value report;
};

/// Runs `run` in a child of this process and waits for it. A restarted game is a fresh process, so a test of what a
/// restart finds plays the first run here and then starts the game again in this process, which has not launched it:
/// only the files and the server's store carry over, as they do for a player.
///
/// The child ends as soon as `run` returns or throws, without the test's tear-down. Afterwards this process's virtual
/// clock stands where the child's stood, so that time has passed for the second run too.
///
///     const ChildRun first = runInChildProcess([&] { playUntilTheCrash(); return Value(player().level); });
///     ASSERT_TRUE(first.succeeded);
///     startAgain();
ChildRun runInChildProcess(const std::function<Value()>& run);

/// Runs each of `runs` in a child of its own, all at once, and waits for them all: a long computation cut in parts
/// takes the time of its longest part. The results come in the order of `runs`; the clock moves on as above, to
/// where the latest child's stood.
std::vector<ChildRun> runInChildProcesses(const std::vector<std::function<Value()>>& runs);

/// Runs each of `runs` in a child of its own while `here` runs in this process, and waits for the children once `here`
/// is done. A child ends without the checks that end a test's process, the leak check among them: what `here` does is
/// under them. The results and the clock are as above.
std::vector<ChildRun> runInChildProcessesWhile(const std::vector<std::function<Value()>>& runs,
                                               const std::function<void()>& here);

} // namespace mq::test
