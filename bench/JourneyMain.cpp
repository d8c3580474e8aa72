// The main of the benchmarks that play the whole game as a journey does. Their tests are the measurements: each prints
// its figures on standard output, one `name value unit` line a figure, and whatever else is said goes to standard
// error. They run on the real clock, in an empty home folder, unless a test switches to virtual time itself.

#include "platform/runtime/Runtime.h"
#include "platform/runtime/Settings.h"
#include "tests/support/Paths.h"
#include "tests/support/UncaughtErrors.h"

#include <gmock/gmock.h>

#include <cstdio>
#include <cstdlib>

namespace mq::bench {

namespace {

/// Tells of failures on standard error, so that standard output holds the figures alone.
class FailurePrinter : public testing::EmptyTestEventListener {
    void OnTestPartResult(const testing::TestPartResult& result) override
    {
        if (result.failed())
            std::fprintf(stderr, "%s:%d: %s\n", result.file_name() ? result.file_name() : "?", result.line_number(),
                         result.message());
    }

    void OnTestEnd(const testing::TestInfo& test) override
    {
        if (test.result()->Failed())
            std::fprintf(stderr, "The measurement %s.%s failed.\n", test.test_suite_name(), test.name());
    }
};

int measure(int argc, char** argv)
{
    setenv("TZ", "UTC", 1);
    const std::filesystem::path home = test::makeTemporaryFolder("moonquarry-bench");
    runtime::settings().home = home;
    runtime::settings().windowWidth = 575;
    runtime::settings().windowHeight = 1024;
    test::collectUncaughtErrors();

    testing::InitGoogleMock(&argc, argv);
    testing::TestEventListeners& listeners = testing::UnitTest::GetInstance()->listeners();
    delete listeners.Release(listeners.default_result_printer());
    listeners.Append(new FailurePrinter);
    const int status = RUN_ALL_TESTS();
    std::filesystem::remove_all(home);
    return status;
}

} // namespace

} // namespace mq::bench

int main(int argc, char** argv)
{
    mq::runtime::exitProcess(mq::bench::measure(argc, argv));
}
