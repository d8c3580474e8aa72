/*
 * Runs functions in forked children and brings what they return back as JSON, over one pipe per
 * child. startChildren forks them all before any is waited for, and in each child runAndReport
 * writes the result and ends the process. waitForChildren then reads the pipes in the order of the
 * runs, reaps the children and moves a virtual clock forward.
 */
#include "tests/support/ChildProcess.h"

#include "platform/core/Json.h"
#include "platform/core/Numbers.h"
#include "platform/runtime/Runtime.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <sys/wait.h>
#include <unistd.h>

namespace mq::test {

namespace {

/// In the child: the report, or nothing when the run failed.
[[noreturn]] void runAndReport(const std::function<Value()>& run, int channel)
{
    // Stays 1 unless the run returned, no expectation failed and the whole report was written, so
    // the parent never parses a report that was cut short.
    int status = 1;
    try {
        const std::string report = toJson(Value::object({{"clock", runtime::wallTime()}, {"report", run()}}));
        if (!testing::Test::HasFailure() &&
            write(channel, report.data(), report.size()) == static_cast<ssize_t>(report.size()))
            status = 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "The run in the child process ended: %s\n", error.what());
    }
    // `_exit` skips exit handlers, static destructors and the flushing of stdio, so what the child
    // printed has to be flushed by hand.
    std::fflush(nullptr);
    _exit(status);
}

std::string readAll(int channel)
{
    std::string text;
    char buffer[4096];
    for (ssize_t got; (got = read(channel, buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(got));
    return text;
}

struct Child {
    pid_t pid = -1;
    int channel = -1;
};

std::vector<Child> startChildren(const std::vector<std::function<Value()>>& runs)
{
    std::vector<Child> children;
    // Text still in the buffers would be copied into each child by the fork and printed again by
    // its own flush.
    std::fflush(nullptr);
    for (const auto& run : runs) {
        int channel[2];
        if (pipe(channel) != 0)
            throw Error("Cannot make a pipe to a child process");
        const pid_t child = fork();
        if (child < 0)
            throw Error("Cannot start a child process");
        if (child == 0) {
            close(channel[0]);
            for (const Child& older : children)
                close(older.channel);
            runAndReport(run, channel[1]);
        }
        // While this process holds a write end, readAll would never see the end of the child's
        // report.
        close(channel[1]);
        children.push_back({child, channel[0]});
    }
    return children;
}

std::vector<ChildRun> waitForChildren(const std::vector<Child>& children)
{
    // A child that has more to say than a pipe holds waits for its turn here, and is not held up before that.
    std::vector<ChildRun> results;
    // Starting from this process's own time keeps the clock from going back. At 1000 here, with
    // children that ended at 1500 and 1200, it moves on by 500.
    double latestClock = runtime::wallTime();
    for (const Child& child : children) {
        // Reading comes before waitpid: a child whose report overfills the pipe cannot exit until
        // it is read, and the two would wait for each other.
        const std::string text = readAll(child.channel);
        close(child.channel);
        int status = 0;
        if (waitpid(child.pid, &status, 0) != child.pid)
            throw Error("Lost the child process");
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || text.empty()) {
            ADD_FAILURE() << "The run in the child process failed";
            // An empty result keeps the place of the failed run, so that the results still line up
            // with the runs.
            results.emplace_back();
            continue;
        }
        const Value ended = parseJson(text);
        latestClock = std::max(latestClock, ended["clock"].toNumber());
        results.push_back({true, ended["report"]});
    }
    // On the real clock the time that the children took has passed here too.
    if (runtime::isVirtualTime())
        runtime::advanceVirtualTime(trunc64(latestClock) - runtime::wallTime());
    return results;
}

} // namespace

ChildRun runInChildProcess(const std::function<Value()>& run)
{
    return runInChildProcesses({run}).front();
}

std::vector<ChildRun> runInChildProcesses(const std::vector<std::function<Value()>>& runs)
{
    return waitForChildren(startChildren(runs));
}

std::vector<ChildRun> runInChildProcessesWhile(const std::vector<std::function<Value()>>& runs,
                                               const std::function<void()>& here)
{
    const std::vector<Child> children = startChildren(runs);
    try {
        here();
    } catch (...) {
        // The children are not left behind to outlive the test.
        waitForChildren(children);
        throw;
    }
    return waitForChildren(children);
}

} // namespace mq::test
