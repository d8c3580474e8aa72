#pragma once

#include "platform/skeletal/AssetFile.h"

namespace mq::test {

/// A small asset library, its atlas picture written as the content builder writes one.
///
/// Pictures, 10 by 10: "red", "cards/green", "cards/blue"; and "trimmed", 20 by 16 with red at (4, 2).
/// Armatures:
/// - "mover": bone "arm", set up at (5, 0), with the slot "hand" (red, pivot (2, 0)); bone "base" with the slot "plate"
///   (blue, at (0, 50)). "slide" lasts 1000 ms: the arm goes from x 0 to 100, the hand fades to 0.5, and the events
///   "start", "half" and "end" come. "blink" lasts 200 ms and loops: the hand is gone for the first 100.
/// - "nest": the slot "inner" shows "mover", turned a quarter at (100, 0); the slot "socket" has no display.
/// - "flip": frame by frame. "run" shows red, green and blue for 100, 50 and 150 ms at x 1, 2 and 3, and blue's display
///   lies at y 7. "stay" shows red twice, at x 0 and 9, for 100 ms each. "still" has no length.
skeletal::AssetFile sampleAsset();

} // namespace mq::test
