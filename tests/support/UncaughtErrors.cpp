/*
 * Keeps the messages of uncaught errors in one list for the whole process, which a runtime handler
 * fills and takeUncaughtErrors() hands over and empties.
 */
#include "tests/support/UncaughtErrors.h"

#include "platform/runtime/Runtime.h"

#include <utility>

namespace mq::test {

namespace {

std::vector<std::string>& uncaughtErrors()
{
    static std::vector<std::string> messages;
    return messages;
}

} // namespace

void collectUncaughtErrors()
{
    runtime::onUncaughtError().addHandler([](const Error& error) { uncaughtErrors().emplace_back(error.what()); });
}

std::vector<std::string> takeUncaughtErrors()
{
    return std::exchange(uncaughtErrors(), {});
}

} // namespace mq::test
