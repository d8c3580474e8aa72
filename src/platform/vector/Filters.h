#pragma once

#include <cstdint>
#include <variant>
#include <vector>

namespace mq::gpu {
class BitmapData;
}

/// Effects on the finished pixels of a display object. Sizes are in pixels of the picture drawn into, whatever the
/// object's scale. A blur is a box of that width, applied `quality` times.
namespace mq::vec {

struct BlurFilter {
    double blurX = 4;
    double blurY = 4;
    int quality = 1;

    bool operator==(const BlurFilter&) const = default;
};

/// A blurred silhouette behind the object. A high strength turns it into an outline.
struct GlowFilter {
    std::uint32_t color = 0xFF0000;
    double alpha = 1;
    double blurX = 6;
    double blurY = 6;
    double strength = 2;
    int quality = 1;

    bool operator==(const GlowFilter&) const = default;
};

/// A glow moved by a distance.
struct DropShadowFilter {
    double distance = 4;
    /// In degrees; 90 is straight down.
    double angle = 45;
    std::uint32_t color = 0x000000;
    double alpha = 1;
    double blurX = 4;
    double blurY = 4;
    double strength = 1;
    int quality = 1;

    bool operator==(const DropShadowFilter&) const = default;
};

using Filter = std::variant<BlurFilter, GlowFilter, DropShadowFilter>;
/// Each filter works on the result of those before it.
using Filters = std::vector<Filter>;

/// How many pixels beyond the object the filters can paint.
int reachOf(const Filters& filters);
void applyFilters(gpu::BitmapData& picture, const Filters& filters);

} // namespace mq::vec
