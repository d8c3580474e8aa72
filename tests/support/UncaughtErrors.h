#pragma once

#include <string>
#include <vector>

namespace mq::test {

/// From now on, the errors that reach the frame loop are kept for takeUncaughtErrors(). A test program calls it once,
/// before its first test.
void collectUncaughtErrors();

/// The messages of the errors that have reached the frame loop since the last call. A test that expects such errors
/// takes them here; any that are left when it ends make it fail.
std::vector<std::string> takeUncaughtErrors();

} // namespace mq::test
