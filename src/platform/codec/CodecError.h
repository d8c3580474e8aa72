#pragma once

#include "platform/core/Error.h"

#include <cstddef>

namespace mq::codec {

/// Input that is not in the form its reader expects.
class CodecError : public Error {
public:
    using Error::Error;
    const char* name() const override { return "CodecError"; }
};

/// No reader lets its input claim or expand to more than this.
inline constexpr std::size_t MAX_DECODED_SIZE = std::size_t{64} * 1024 * 1024;

} // namespace mq::codec
