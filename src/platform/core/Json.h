#pragma once

#include "platform/core/Error.h"
#include "platform/core/Value.h"

namespace mq {

/// The message names the line and column, or the path, where reading stopped.
class JsonError : public Error {
public:
    using Error::Error;
    const char* name() const override { return "SyntaxError"; }
};

Value parseJson(std::string_view text);

/// Compact, or spread over lines with `indent` blanks a level. Finite numbers read back bit for bit; NaN, the
/// infinities and absent items are written as null.
std::string toJson(const Value& value, int indent = 0);

} // namespace mq
