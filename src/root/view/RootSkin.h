#pragma once

#include <cstdint>

namespace mq::app {

/// The colours of the launcher's view, as 0xRRGGBB.
struct RootSkin {
    std::uint32_t fgColor = 0;
    std::uint32_t bgColor = 0;
};

} // namespace mq::app
