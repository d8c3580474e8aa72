/*
 * Builds a small skeletal library in memory with round numbers that tests can check by hand. One
 * function paints the atlas, three describe an armature each, and sampleAsset joins them. "nest"
 * refers to "mover" by name, and the pictures are likewise found by their atlas names.
 */
#include "tests/support/SampleAsset.h"

#include "platform/gpu/BitmapData.h"
#include "tests/support/PlainPng.h"

#include <numbers>

namespace mq::test {

using namespace skeletal;

namespace {

AtlasData atlas()
{
    // Red all over at first; green and blue then cover the middle and right thirds.
    gpu::BitmapData pixels(30, 10, 0xFFFF0000);
    pixels.fillRect({10, 0, 10, 10}, 0xFF00FF00);
    pixels.fillRect({20, 0, 10, 10}, 0xFF0000FF);
    // "trimmed" has no pixels of its own: it shares the red square.
    return {30,
            10,
            {{"red", 0, 0, 10, 10},
             {"cards/green", 10, 0, 10, 10},
             {"cards/blue", 20, 0, 10, 10},
             {"trimmed", 0, 0, 10, 10, 4, 2, 20, 16}},
            plainPng(pixels)};
}

ArmatureData mover()
{
    const AnimationData slide{"slide",
                              1000,
                              1,
                              {{"arm", {{1000, {}, Easing::Linear}, {0, {.x = 100}}}}},
                              {{"hand", {{1000, 0, 1, Easing::In}, {0, 0, 0.5}}}},
                              {{0, "start"}, {500, "half"}, {1000, "end"}}};
    // Display -1 hides the hand and 0 brings it back; the two frames of 100 make up the 200.
    const AnimationData blink{"blink", 200, 0, {}, {{"hand", {{100, -1}, {100, 0}}}}};
    return {"mover",
            {{"arm", {.x = 5}}, {"base"}},
            {{"hand", "arm"}, {"plate", "base"}},
            {{{{.name = "red", .pivot = {2, 0}}}, {{.name = "cards/blue", .transform = {.y = 50}}}}},
            {slide, blink}};
}

ArmatureData nest()
{
    return {"nest",
            {{"root", {.x = 100, .rotation = std::numbers::pi_v<float> / 2}}},
            {{"inner", "root"}, {"socket", "root", -1}},
            {{{{"mover", DisplayKind::Armature}}, {}}}};
}

ArmatureData flip()
{
    // Bone and slot frames have equal lengths, so in "run" place and picture change together, at
    // 100 and 150. In "stay" the display index does not change, only the place.
    return {"flip",
            {{"b"}},
            {{"s", "b"}},
            {{{{"red"}, {"cards/green"}, {.name = "cards/blue", .transform = {.y = 7}}}}},
            {{"run", 300, 0, {{"b", {{100, {1}}, {50, {2}}, {150, {3}}}}}, {{"s", {{100, 0}, {50, 1}, {150, 2}}}}},
             {"stay", 200, 0, {{"b", {{100, {0}}, {100, {9}}}}}, {{"s", {{100, 0}, {100, 0}}}}},
             {"still", 0, 0, {{"b", {{0, {}}}}}, {{"s", {{0, 1}}}}}}};
}

} // namespace

AssetFile sampleAsset()
{
    return {{"sample", {mover(), nest(), flip()}}, atlas()};
}

} // namespace mq::test
