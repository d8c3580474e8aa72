#pragma once

#include <cstddef>
#include <functional>

namespace mq::builder {

/// Calls `work` for each index below `count` and rethrows the first failure. Calls may nest: all of them share one
/// thread a core, and a long loop picks up the threads that others have finished with.
void parallelFor(std::size_t count, const std::function<void(std::size_t)>& work);

} // namespace mq::builder
