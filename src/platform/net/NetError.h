#pragma once

#include "platform/core/Error.h"

namespace mq::net {

/// A peer that cannot be reached, is not trusted, breaks the connection or refuses the request.
class NetError : public Error {
public:
    using Error::Error;
    const char* name() const override { return "ioError"; }
};

} // namespace mq::net
