#pragma once

#include "platform/core/Error.h"

namespace mq::test {

/// The message of the Error that `action` throws; empty when it throws none.
template <class F> std::string thrownBy(F action)
{
    try {
        action();
    } catch (const Error& error) {
        return error.what();
    }
    return {};
}

} // namespace mq::test
