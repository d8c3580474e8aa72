/*
 * Puts a display list on a stage of the wanted size, reads back its pixels and compares colours
 * with a tolerance. The fixture sizes the stage, starts the engine and runs one frame before it
 * takes the root that addQuad() falls back to. The pixel helpers go through the single runtime
 * stage, not through a fixture, and each call renders a new screenshot.
 */
#include "tests/support/StageFixture.h"

#include "platform/runtime/Runtime.h"
#include "platform/runtime/Stage.h"
#include "tests/support/Paths.h"

#include <fmt/format.h>

#include <fstream>

namespace mq::test {

namespace {

MATCHER_P2(IsNearColor, rgb, tolerance, fmt::format("is within {} of #{:06X}", tolerance, rgb))
{
    *result_listener << fmt::format("which is #{:06X}", arg & 0xFFFFFF);
    // Compares one byte of the colour, so the tolerance holds for each channel apart: with 2,
    // #102030 accepts #12202E but not #132030. The bits above the lowest 24 are ignored.
    const auto isNear = [&](int shift) {
        return std::abs(static_cast<int>(arg >> shift & 0xFF) - static_cast<int>(rgb >> shift & 0xFF)) <= tolerance;
    };
    return isNear(0) && isNear(8) && isNear(16);
}

} // namespace

StageFixture::StageFixture(int width, int height)
{
    resizeStage(width, height);
    engine = create<gpu::Engine>([] { return create<gpu::Sprite>(); });
    engine->start();
    runtime::runFrame();
    root = engine->root();
}

Ref<gpu::Quad> StageFixture::addQuad(const Rectangle& place, std::uint32_t rgb,
                                     const Ref<gpu::DisplayObjectContainer>& parent)
{
    const auto quad = create<gpu::Quad>(place.width, place.height, rgb);
    quad->setPosition(place.topLeft());
    return parent ? parent->addChild(quad) : root->addChild(quad);
}

gpu::BitmapData screenshot()
{
    return runtime::Stage::instance().screenshot();
}

std::uint32_t colorAt(int x, int y)
{
    return screenshot().getPixel32(x, y) & 0xFFFFFF;
}

void saveScreenshot(const std::string& name)
{
    const std::filesystem::path path = screenshotFolder() / (name + ".png");
    // The flush comes before the stream is tested, so a write that fails only when the buffer is
    // emptied is noticed too.
    if (!(std::ofstream(path, std::ios::binary) << asText(screenshot().toPng()) << std::flush))
        throw Error("Cannot write " + path.string());
}

testing::Matcher<std::uint32_t> IsColor(std::uint32_t rgb, int tolerance)
{
    return IsNearColor(rgb, tolerance);
}

} // namespace mq::test

void mq::PrintTo(const Point& point, std::ostream* out)
{
    *out << fmt::format("({}, {})", point.x, point.y);
}

void mq::PrintTo(const Rectangle& rectangle, std::ostream* out)
{
    *out << fmt::format("({}, {}, {} x {})", rectangle.x, rectangle.y, rectangle.width, rectangle.height);
}
