#pragma once

#include "platform/core/Value.h"

namespace mq::test {

/// All of content/data and content/texts, in the form of a whole "lib" answer.
Value gameData();

/// Creates the catalogue and every library's instance and loads them from `answer`, without a server. They are not
/// linked yet.
void loadLibraries(const Value& answer = gameData());

} // namespace mq::test
