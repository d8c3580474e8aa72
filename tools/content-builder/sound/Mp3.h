#pragma once

#include "platform/core/Bytes.h"
#include "sound/Waveform.h"

namespace mq::builder {

/// The file's first frame tells the decoder how much padding to drop, so a loop comes back at its exact length.
Bytes encodeMp3(const StereoWaveform& sound);

} // namespace mq::builder
