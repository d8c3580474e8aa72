#pragma once

#include <cmath>
#include <cstddef>
#include <vector>

namespace mq::builder {

inline constexpr int SAMPLE_RATE = 44100;

/// One channel of sound; full scale is 1.
using Waveform = std::vector<float>;

struct StereoWaveform {
    Waveform left;
    Waveform right;
};

inline std::size_t samplesIn(double seconds)
{
    return static_cast<std::size_t>(std::lround(seconds * SAMPLE_RATE));
}

} // namespace mq::builder
