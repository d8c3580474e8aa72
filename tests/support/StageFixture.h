#pragma once

#include "platform/gpu/Engine.h"
#include "platform/gpu/Quad.h"
#include "tests/support/Input.h"

#include <gmock/gmock.h>

namespace mq::test {

/// A running GPU display list on the offscreen stage. Nothing is rasterised, and no graphics context is made, until a
/// test asks for pixels. It is an Object, so `{this, …}` makes a handler in a test.
class StageFixture : public testing::Test, public Object {
protected:
    explicit StageFixture(int width = 575, int height = 1024);

    /// A plain rectangle, in `parent` or else in the root.
    Ref<gpu::Quad> addQuad(const Rectangle& place, std::uint32_t rgb = 0xFFFFFF,
                           const Ref<gpu::DisplayObjectContainer>& parent = nullptr);

    Ref<gpu::Engine> engine;
    Ref<gpu::Sprite> root;
};

/// Enough frames with time to spare for what the renderer prepares once warm-ups are allowed, a piece a frame, before
/// the turn of a texture that waits to be sent.
constexpr int PREPARING_FRAMES = 60;

/// What the stage shows now, over black.
gpu::BitmapData screenshot();
/// The 0xRRGGBB at one pixel of a fresh screenshot.
std::uint32_t colorAt(int x, int y);
/// Writes build/screenshots/NAME.png.
void saveScreenshot(const std::string& name);

/// Matches a colour whose red, green and blue are each that near.
testing::Matcher<std::uint32_t> IsColor(std::uint32_t rgb, int tolerance = 2);

} // namespace mq::test

namespace mq {

void PrintTo(const Point& point, std::ostream* out);
void PrintTo(const Rectangle& rectangle, std::ostream* out);

} // namespace mq
