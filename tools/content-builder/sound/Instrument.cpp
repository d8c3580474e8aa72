/*
 * Synthesises a note by adding up the layers of an instrument. Each layer runs sample by sample
 * from an oscillator through optional low-pass and high-pass filters to an envelope. Pitch,
 * modulation depth, level and cut-offs follow sweeps, whose players hold state and must advance
 * once a sample. Randomness is seeded from the layer's length, so the same note comes out the same
 * in every build.
 */
#include "sound/Instrument.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace mq::builder {

namespace {

constexpr double TURN = 2 * std::numbers::pi;
/// A decay has fallen to a thousandth after this many of its times.
constexpr double DECAY_SPAN = 7;
// Limits both pitch and cut-off. The tangent in split() grows without bound as the cut-off nears
// half the sample rate.
constexpr double MAX_FREQUENCY = 18000;

class SweepPlayer {
public:
    explicit SweepPlayer(const Sweep& sweep)
        : _goal(sweep.to), _gap(sweep.from - sweep.to), _factor(std::exp(-1 / (sweep.time * SAMPLE_RATE)))
    {
    }

    // Shrinks the distance to the goal by a fixed factor each sample, so after the sweep's time
    // about 37 % of it is left.
    double next() { return _goal + (_gap *= _factor); }

private:
    double _goal;
    double _gap;
    double _factor;
};

/// A two-pole state-variable filter, which stays stable while its cut-off moves.
class Filter {
public:
    struct Bands {
        double low;
        double high;
    };

    Filter(const Sweep& cutoff, double resonance) : _cutoff(cutoff), _damping(1 / resonance) {}

    Bands split(double input)
    {
        const double g = std::tan(std::numbers::pi * std::min(_cutoff.next(), MAX_FREQUENCY) / SAMPLE_RATE);
        // The high band depends on the band and low outputs of the same sample, so the equation is
        // solved for it first. _band and _low are the integrators' memories, not those outputs.
        const double high = (input - (_damping + g) * _band - _low) / (1 + g * (g + _damping));
        const double band = g * high + _band;
        const double low = g * band + _low;
        _band = band + g * high;
        _low = low + g * band;
        return {low, high};
    }

private:
    SweepPlayer _cutoff;
    double _damping;
    double _band = 0;
    double _low = 0;
};

/// Rounds the saw's jump over two samples, which takes out most of the aliasing.
double saw(double phase, double step)
{
    // Each term is above zero only within one step of the jump, after or before it. At phase 0 the
    // result is -1 + 1 = 0, halfway through the jump.
    const double after = std::max(0.0, 1 - phase / step);
    const double before = std::max(0.0, 1 - (1 - phase) / step);
    return 2 * phase - 1 + after * after - before * before;
}

double oscillate(Wave wave, double turns, double step, std::minstd_rand& random)
{
    // Modulation can make turns negative; floor() still brings the phase into 0 to 1.
    const double phase = turns - std::floor(turns);
    switch (wave) {
    case Wave::Sine:
        return std::sin(TURN * phase);
    case Wave::Triangle:
        return 1 - 4 * std::abs(phase - 0.5);
    case Wave::Saw:
        return saw(phase, step);
    case Wave::Square:
        // Two saws half a turn apart cancel their slopes: phase 0.25 gives -0.5 - 0.5 = -1, and
        // 0.75 gives 1.
        return saw(phase, step) - saw(std::fmod(phase + 0.5, 1), step);
    case Wave::Noise:
        break;
    }
    return 2.0 * static_cast<double>(random()) / std::minstd_rand::max() - 1;
}

void addLayer(Waveform& note, const Layer& layer, double frequency, double held)
{
    double length = held + layer.release;
    if (layer.decay > 0)
        length = std::min(length, DECAY_SPAN * layer.decay);
    const std::size_t count = samplesIn(length);
    // Only ever grows the note, as an earlier layer may be longer.
    note.resize(std::max(note.size(), count));

    SweepPlayer pitch(layer.pitch);
    SweepPlayer fmDepth(layer.fmDepth);
    SweepPlayer level(layer.decay > 0 ? Sweep{layer.gain, 0, layer.decay} : Sweep{layer.gain, layer.gain});
    Filter lowpass(layer.lowpass, layer.resonance);
    Filter highpass(layer.highpass, layer.resonance);
    std::minstd_rand random(static_cast<unsigned>(count));
    double turns = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const double time = static_cast<double>(i) / SAMPLE_RATE;
        const double vibrato = 1 + layer.vibratoDepth * std::sin(TURN * layer.vibratoRate * time);
        const double step = std::min(frequency * pitch.next() * vibrato, MAX_FREQUENCY) / SAMPLE_RATE;
        // The depth is in radians, and dividing by TURN makes it turns. It shifts the phase of
        // this sample only and is not added to turns.
        const double modulation = fmDepth.next() * std::sin(TURN * turns * layer.fmRatio) / TURN;
        double sample = oscillate(layer.wave, turns + modulation, step, random);
        // Summing the steps keeps the wave continuous while the pitch moves.
        turns += step;

        // A filter is on only if its sweep starts above 0, wherever it goes from there.
        if (layer.lowpass.from > 0)
            sample = lowpass.split(sample).low;
        if (layer.highpass.from > 0)
            sample = highpass.split(sample).high;
        const double rise = std::min(1.0, time / layer.attack);
        // Stays at 1 until the key is let go, then falls to 0 over the release. Squared below, it
        // is at a quarter halfway through.
        const double fall = std::clamp(1 - (time - held) / layer.release, 0.0, 1.0);
        note[i] += static_cast<float>(sample * level.next() * rise * fall * fall);
    }
}

} // namespace

Waveform playNote(const Instrument& instrument, double frequency, double seconds)
{
    Waveform note;
    // Layers start together and their samples add up without a limit on the sum.
    for (const Layer& layer : instrument)
        addLayer(note, layer, frequency, seconds);
    return note;
}

} // namespace mq::builder
