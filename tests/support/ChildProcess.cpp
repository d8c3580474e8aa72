#include "tests/support/ChildProcess.h"

#include "platform/core/Json.h"
#include "platform/core/Numbers.h"
#include "platform/runtime/Runtime.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <sys/wait.h>
#include <unistd.h>

namespace mq::test {

namespace {

/// In the child: the report, or nothing when the run failed.
[[noreturn]] void runAndReport(const std::function<Value()>& run, int channel)
{
    int status = 1;
    try {
        const std::string report = toJson(Value::object({{"clock", runtime::wallTime()}, {"report", run()}}));
        if (!testing::Test::HasFailure() &&
            write(channel, report.data(), report.size()) == static_cast<ssize_t>(report.size()))
            status = 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "The run in the child process ended: %s\n", error.what());
    }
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

} // namespace

ChildRun runInChildProcess(const std::function<Value()>& run)
{
    int channel[2];
    if (pipe(channel) != 0)
        throw Error("Cannot make a pipe to a child process");
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0)
        throw Error("Cannot start a child process");
    if (child == 0) {
        close(channel[0]);
        runAndReport(run, channel[1]);
    }
    close(channel[1]);
    const std::string text = readAll(channel[0]);
    close(channel[0]);
    int status = 0;
    if (waitpid(child, &status, 0) != child)
        throw Error("Lost the child process");
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || text.empty()) {
        ADD_FAILURE() << "The run in the child process failed";
        return {};
    }

    const Value ended = parseJson(text);
    // On the real clock the time that the child took has passed here too.
    if (runtime::isVirtualTime())
        runtime::advanceVirtualTime(trunc64(ended["clock"].toNumber()) - runtime::wallTime());
    return {true, ended["report"]};
}

} // namespace mq::test
