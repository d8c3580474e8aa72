#pragma once

#include "language/Datum.h"

namespace mq::builder {

/// The value of an expression such as `w / 2 + sin(360 * t)`. Throws when it is malformed or uses an unknown name.
Datum evaluate(std::string_view expression, const Scope& scope);

/// A text with each `{expression}` replaced by its value. A text that is one expression keeps its full precision.
Datum interpolate(std::string_view text, const Scope& scope);

} // namespace mq::builder
