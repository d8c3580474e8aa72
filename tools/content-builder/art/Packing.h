#pragma once

#include "art/Canvas.h"

#include <vector>

namespace mq::builder {

/// Gives each box a place, apart from all others, on a roughly square sheet, and returns the sheet's bounds.
Box packBoxes(std::vector<Box>& boxes);

} // namespace mq::builder
