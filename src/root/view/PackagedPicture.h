#pragma once

#include "platform/vector/Bitmap.h"

namespace mq::app {

/// One of the PNG files that ship with the program. Throws when it is missing or damaged.
Ref<vec::Bitmap> loadPackagedPicture(const std::string& fileName);

} // namespace mq::app
