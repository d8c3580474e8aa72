#pragma once

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/allocator_interface.h>
#define MQ_COUNTS_THROUGH_SANITIZER 1
#endif
#endif
#ifndef MQ_COUNTS_THROUGH_SANITIZER
#include <malloc.h>
#endif

namespace mq::test {

/// What the process holds from its allocator, the driver's share with it: it keeps its pictures there.
inline double allocatedBytes()
{
#ifdef MQ_COUNTS_THROUGH_SANITIZER
    return static_cast<double>(__sanitizer_get_current_allocated_bytes());
#else
    const struct mallinfo2 info = mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd);
#endif
}

} // namespace mq::test
