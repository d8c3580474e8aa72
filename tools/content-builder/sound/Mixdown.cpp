/*
 * Renders a score into two channels by summing the notes of its tracks and then applying reverb,
 * low cut, loop folding and levelling to the same buffers. The order matters: the tail must be
 * complete before a loop folds it onto its start, and trimming measures against the level that
 * normalising has set. Both channels keep equal lengths throughout, which the level functions rely
 * on.
 */
#include "sound/Mixdown.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <utility>

namespace mq::builder {

namespace {

/// Leaves room for the encoder's overshoot.
constexpr float PEAK = 0.85f;
constexpr float SILENCE = 0.002f;

// Even the longest echo, 2179 + 34 samples, goes round 59 times in 3 seconds, and 0.82 to the
// power of 59 is below 0.00001, so little is left where the tail ends.
constexpr double REVERB_TAIL = 3;
/// In samples; primes, so that the echoes never line up.
constexpr std::array<std::size_t, 6> ECHO_LENGTHS = {1327, 1493, 1657, 1823, 1999, 2179};
constexpr std::array<std::size_t, 3> DIFFUSER_LENGTHS = {601, 397, 211};
/// The right wall stands a little further away, which makes the room wide.
constexpr std::size_t RIGHT_WALL_OFFSET = 34;
constexpr float ECHO_FEEDBACK = 0.82f;
constexpr float ECHO_DAMPING = 0.35f;
constexpr float DIFFUSION = 0.6f;

void addInto(Waveform& sum, const Waveform& part, std::size_t offset, double gain)
{
    sum.resize(std::max(sum.size(), offset + part.size()));
    for (std::size_t i = 0; i < part.size(); ++i)
        sum[offset + i] += static_cast<float>(gain) * part[i];
}

// Notes of equal key and length are synthesised once and reused. Strength stays out of the map's
// key because it is applied only while mixing.
void addTrack(StereoWaveform& mix, const Track& track)
{
    // Pan becomes an angle from 0 to a quarter turn, so the squares of the two gains add up to 1;
    // the middle gives about 0.707 on each side.
    const double angle = (track.pan + 1) * std::numbers::pi / 4;
    std::map<std::pair<int, double>, Waveform> played;
    for (const Note& note : track.notes) {
        Waveform& sound = played[{note.key, note.length}];
        if (sound.empty())
            sound = playNote(track.instrument, 440 * std::exp2((note.key - 69) / 12.0), note.length);
        addInto(mix.left, sound, samplesIn(note.start), track.gain * note.strength * std::cos(angle));
        addInto(mix.right, sound, samplesIn(note.start), track.gain * note.strength * std::sin(angle));
    }
}

/// Repeats the sound every `length` samples, each time fainter and duller.
Waveform echoes(const Waveform& dry, std::size_t length)
{
    // The output is no longer than the input, so addReverb() appends the room for the tail before
    // it calls this.
    Waveform wet(dry.size());
    float dulled = 0;
    for (std::size_t i = length; i < wet.size(); ++i) {
        // Takes 65% of the new value and 35% of the last output, which is a low-pass inside the
        // feedback path.
        dulled = std::lerp(dry[i - length] + ECHO_FEEDBACK * wet[i - length], dulled, ECHO_DAMPING);
        wet[i] = dulled;
    }
    return wet;
}

/// An all-pass filter: smears single echoes into a wash without colouring them.
Waveform diffused(const Waveform& input, std::size_t length)
{
    Waveform output(input.size());
    for (std::size_t i = 0; i < output.size(); ++i)
        output[i] = -DIFFUSION * input[i] + (i < length ? 0 : input[i - length] + DIFFUSION * output[i - length]);
    return output;
}

void addReverb(Waveform& channel, double amount, std::size_t wallOffset)
{
    channel.resize(channel.size() + samplesIn(REVERB_TAIL));
    Waveform wet;
    for (const std::size_t length : ECHO_LENGTHS)
        addInto(wet, echoes(channel, length + wallOffset), 0, 1.0 / ECHO_LENGTHS.size());
    for (const std::size_t length : DIFFUSER_LENGTHS)
        wet = diffused(wet, length + wallOffset);
    addInto(channel, wet, 0, amount);
}

/// A second-order high-pass of flat pass band: 12 dB an octave below `cutoff`.
void cutBelow(Waveform& channel, double cutoff)
{
    const double w = 2 * std::numbers::pi * cutoff / SAMPLE_RATE;
    const double alpha = std::sin(w) / std::numbers::sqrt2;
    const double a0 = 1 + alpha;
    const double b0 = (1 + std::cos(w)) / 2 / a0;
    const double a1 = -2 * std::cos(w) / a0;
    const double a2 = (1 - alpha) / a0;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    for (float& sample : channel) {
        const double x = sample;
        const double y = b0 * (x - 2 * x1 + x2) - a1 * y1 - a2 * y2;
        x2 = std::exchange(x1, x);
        y2 = std::exchange(y1, y);
        sample = static_cast<float>(y);
    }
}

// Samples past the end land at their index modulo `length`, so a tail longer than the loop folds
// several times: with a length of 4, index 9 is added to index 1. A shorter channel is padded with
// silence. `length` must not be 0.
void wrapAround(Waveform& channel, std::size_t length)
{
    for (std::size_t i = length; i < channel.size(); ++i)
        channel[i % length] += channel[i];
    channel.resize(length);
}

float levelAt(const StereoWaveform& mix, std::size_t index)
{
    return std::max(std::abs(mix.left[index]), std::abs(mix.right[index]));
}

void normalize(StereoWaveform& mix)
{
    float peak = 0;
    for (std::size_t i = 0; i < mix.left.size(); ++i)
        peak = std::max(peak, levelAt(mix, i));
    // An empty mix ends here too, with a peak of 0, before the division below.
    if (!(peak > 0 && std::isfinite(peak)))
        throw std::runtime_error("a sound is silent");
    for (Waveform* channel : {&mix.left, &mix.right})
        for (float& sample : *channel)
            sample *= PEAK / peak;
}

void trimSilence(StereoWaveform& mix)
{
    // Stops before the mix is empty because normalising has left a sample near PEAK, far above
    // SILENCE.
    while (levelAt(mix, mix.left.size() - 1) < SILENCE) {
        mix.left.pop_back();
        mix.right.pop_back();
    }
}

} // namespace

StereoWaveform mixDown(const Score& score)
{
    StereoWaveform mix;
    for (const Track& track : score.tracks)
        addTrack(mix, track);
    if (score.reverb > 0) {
        addReverb(mix.left, score.reverb, 0);
        addReverb(mix.right, score.reverb, RIGHT_WALL_OFFSET);
    }
    // Twice, for 24 dB an octave: a gentler slope leaves the thump that the cut is there to take away.
    for (int pass = 0; pass < 2 && score.lowCut > 0; ++pass) {
        cutBelow(mix.left, score.lowCut);
        cutBelow(mix.right, score.lowCut);
    }
    // Folding follows the filter, which starts from rest and would otherwise leave its onset at
    // the seam.
    if (score.loopLength > 0) {
        wrapAround(mix.left, samplesIn(score.loopLength));
        wrapAround(mix.right, samplesIn(score.loopLength));
    }
    normalize(mix);
    if (score.loopLength == 0)
        trimSilence(mix);
    return mix;
}

} // namespace mq::builder
