#pragma once

#include "sound/Waveform.h"

namespace mq::builder {

enum class Wave { Sine, Triangle, Saw, Square, Noise };

/// A value that sets out at `from` and nears `to`, by two thirds of what is left every `time` seconds.
struct Sweep {
    double from = 0;
    double to = 0;
    double time = 1;
};

/// One oscillator with its filters and envelope. content/sound/README.md describes the fields.
struct Layer {
    Wave wave = Wave::Sine;
    double gain = 1;
    double attack = 0.002;
    double decay = 0;
    double release = 0.05;
    Sweep pitch{1, 1};
    double fmRatio = 1;
    Sweep fmDepth;
    double vibratoRate = 5;
    double vibratoDepth = 0;
    Sweep lowpass;
    Sweep highpass;
    double resonance = 0.7;
};

using Instrument = std::vector<Layer>;

/// One note, held for `seconds`, with its tail.
Waveform playNote(const Instrument& instrument, double frequency, double seconds);

} // namespace mq::builder
