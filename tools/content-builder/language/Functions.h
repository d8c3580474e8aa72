#pragma once

#include "language/Datum.h"

namespace mq::builder {

/// Calls a built-in function of the source language; throws for an unknown name or a wrong number of arguments.
Datum callFunction(std::string_view name, const std::vector<Datum>& arguments);

} // namespace mq::builder
