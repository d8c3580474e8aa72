// Every test starts on virtual time, without display or sound device, in an empty home folder.

#include "platform/runtime/Runtime.h"
#include "platform/runtime/Settings.h"
#include "tests/support/Paths.h"
#include "tests/support/UncaughtErrors.h"

#include <gmock/gmock.h>

#include <cstdlib>

namespace mq::test {

namespace {

/// 2030-01-01 12:00 UTC.
constexpr std::int64_t START_OF_TESTS = 1'893'499'200'000;

/// Gives each test a home of its own inside the process's, so that what one test stores (a server's state, the
/// device's files) never reaches the next one run by the same process.
class FreshHome : public testing::EmptyTestEventListener {
public:
    explicit FreshHome(std::filesystem::path root) : _root(std::move(root)) {}

private:
    void OnTestStart(const testing::TestInfo&) override
    {
        runtime::settings().home = _root / std::to_string(++_count);
        std::filesystem::create_directories(runtime::settings().home);
    }

    void OnTestEnd(const testing::TestInfo&) override
    {
        std::error_code ignored;
        std::filesystem::remove_all(runtime::settings().home, ignored);
        runtime::settings().home = _root;
    }

    std::filesystem::path _root;
    int _count = 0;
};

class UncaughtErrorCheck : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override
    {
        for (const std::string& message : takeUncaughtErrors())
            ADD_FAILURE() << "Uncaught error: " << message;
    }
};

int runTests(int argc, char** argv)
{
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("TZ", "UTC", 1);
    const std::filesystem::path home = makeTemporaryFolder("moonquarry-test");
    runtime::settings().home = home;
    runtime::useVirtualTime(START_OF_TESTS);
    collectUncaughtErrors();

    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new FreshHome(home));
    testing::UnitTest::GetInstance()->listeners().Append(new UncaughtErrorCheck);
    const int status = RUN_ALL_TESTS();
    std::filesystem::remove_all(home);
    return status;
}

} // namespace

} // namespace mq::test

/// What the graphics driver and the font libraries keep until the process ends is not ours to free.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig\nleak:_dri.so\nleak:libEGL\nleak:libLLVM\n";
}

extern "C" const char* __lsan_default_options()
{
    return "print_suppressions=0";
}

/// Atlases come and go by the hundred megabytes, and the sanitizer's default would keep them all.
extern "C" const char* __asan_default_options()
{
    return "quarantine_size_mb=48";
}

int main(int argc, char** argv)
{
    mq::runtime::exitProcess(mq::test::runTests(argc, argv));
}
