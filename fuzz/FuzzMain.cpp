#include "app/AppSYS.h"
#include "fuzz/Fuzz.h"
#include "platform/core/ScopeExit.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/Settings.h"
#include "util/log/LoggerImplementator.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>

namespace mq::fuzz {

namespace {

/// 2030-01-01 12:00 UTC.
constexpr std::int64_t START_OF_FUZZING = 1'893'499'200'000;

/// Makes an empty home beside the build and returns the folder of the seeds in it.
std::string prepareHome(const std::filesystem::path& program)
{
    const std::filesystem::path home = runtime::executableFolder().parent_path() / "fuzz-work" / program.filename();
    std::filesystem::remove_all(home);
    std::filesystem::create_directories(home / "corpus");
    runtime::settings().home = home;
    runtime::useVirtualTime(START_OF_FUZZING);

    int number = 0;
    for (const Bytes& seed : seeds())
        std::ofstream(home / "corpus" / std::to_string(number++), std::ios::binary) << asText(seed);
    return home / "corpus";
}

} // namespace

[[gnu::weak]] std::vector<std::string> flags()
{
    return {};
}

void expect(bool condition, const char* what)
{
    if (!condition) {
        std::fprintf(stderr, "Not true: %s\n", what);
        std::abort();
    }
}

} // namespace mq::fuzz

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static std::string corpus = mq::fuzz::prepareHome(**argv);
    static std::vector<std::string> ownFlags = mq::fuzz::flags();
    static std::vector<char*> arguments(*argv, *argv + *argc);
    for (std::string& flag : ownFlags)
        arguments.insert(arguments.begin() + 1, flag.data());
    // With an input named on the command line, only that one is run.
    if (std::none_of(arguments.begin() + 1, arguments.end(), [](const char* argument) { return *argument != '-'; }))
        arguments.push_back(corpus.data());
    *argc = static_cast<int>(arguments.size());
    *argv = arguments.data();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // What an input makes the code complain of is logged, and the process's log keeps tens of thousands of entries:
    // each input would leave memory behind, and the leak checker would scan the whole heap after every one. A log of
    // the input's own ends with it, so that only a real leak is left over.
    mq::AppSYS::logger = mq::create<mq::LoggerImplementator>();
    const mq::ScopeExit dropped([] { mq::AppSYS::logger = nullptr; });
    try {
        mq::fuzz::consume({data, size});
    } catch (const mq::Error&) {
    }
    return 0;
}
