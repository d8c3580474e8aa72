#pragma once

#include "platform/core/Error.h"

namespace mq::test {

/// The message of the E that `action` throws; empty when it throws none.
template <class E = Error, class F> std::string thrownBy(F action)
{
    try {
        action();
    } catch (const E& error) {
        return error.what();
    }
    return {};
}

} // namespace mq::test
