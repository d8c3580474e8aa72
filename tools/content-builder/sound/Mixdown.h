#pragma once

#include "sound/Score.h"

namespace mq::builder {

/// Plays a score and brings it to a common peak level. What rings on past the end of a loop is added to its beginning,
/// so that the loop has no seam.
StereoWaveform mixDown(const Score& score);

} // namespace mq::builder
