#include "platform/audio/Mixer.h"

#include "platform/audio/MusicStream.h"

#include <algorithm>
#include <cmath>

namespace mq::audio {

namespace {

constexpr double MAX_GAIN = 4;
constexpr float FULL_SCALE = 32767;

/// The share of the way to its aim that a gain which follows with this time constant goes in one frame.
double followRate(double seconds)
{
    return 1 - std::exp(-1 / (seconds * SAMPLE_RATE));
}

float gainOf(double volume)
{
    return volume > 0 ? static_cast<float>(std::min(volume, MAX_GAIN)) : 0;
}

/// Passes what lies under the threshold as it is and bends what lies above towards full scale, which it never
/// reaches: the curve and its slope are continuous, and it keeps rising however loud the sum, so a peak is rounded
/// rather than cut flat.
float softKnee(float sample)
{
    constexpr float knee = Mixer::LIMITER_THRESHOLD * FULL_SCALE;
    constexpr float room = FULL_SCALE - knee;
    const float size = std::abs(sample);
    if (size <= knee)
        return sample;
    const float over = (size - knee) / room;
    return std::copysign(knee + room * over / (1 + over), sample);
}

} // namespace

void Mixer::Voice::glideTo(float to)
{
    if (to == target)
        return;
    rampFrom = gain;
    target = to;
    rampLeft = RAMP_FRAMES;
}

Mixer::VoiceId Mixer::start(std::shared_ptr<const Samples> samples, std::size_t offset, int plays, double volume)
{
    const std::scoped_lock lock(_mutex);
    ++_lastId;
    if (offset < samples->size()) {
        const std::size_t size = samples->size();
        _voices.push_back({_lastId, std::move(samples), nullptr, size, offset, plays, gainOf(volume), gainOf(volume)});
    }
    return _lastId;
}

Mixer::VoiceId Mixer::start(std::shared_ptr<MusicStream> stream, double volume)
{
    const std::scoped_lock lock(_mutex);
    ++_lastId;
    const std::size_t size = stream->size();
    const std::size_t offset = stream->offset();
    const int plays = stream->plays();
    if (offset < size && plays > 0)
        _voices.push_back({_lastId, nullptr, std::move(stream), size, offset, plays, gainOf(volume), gainOf(volume)});
    else
        stream->abandon();
    return _lastId;
}

void Mixer::setVolume(VoiceId id, double volume)
{
    const std::scoped_lock lock(_mutex);
    if (const auto voice = std::ranges::find(_voices, id, &Voice::id); voice != _voices.end() && !voice->isStopping)
        voice->glideTo(gainOf(volume));
}

void Mixer::stop(VoiceId id)
{
    const std::scoped_lock lock(_mutex);
    if (const auto voice = std::ranges::find(_voices, id, &Voice::id); voice != _voices.end()) {
        voice->glideTo(0);
        voice->isStopping = true;
        // A voice that is silent already has nothing left to fade.
        if (voice->gain == 0)
            voice->playsLeft = 0;
    }
}

void Mixer::mix(std::span<std::int16_t> output)
{
    const std::scoped_lock lock(_mutex);
    _sum.assign(output.size(), 0);
    for (Voice& voice : _voices)
        addVoice(voice);
    for (Voice& voice : _voices)
        if (voice.playsLeft <= 0)
            letGo(voice);
    std::erase_if(_voices, [](const Voice& voice) { return voice.playsLeft <= 0; });
    limit();
    std::ranges::transform(_sum, output.begin(), [](float sum) {
        return static_cast<std::int16_t>(std::clamp<float>(std::nearbyint(sum), INT16_MIN, INT16_MAX));
    });
}

std::span<const std::int16_t> Mixer::Voice::next(std::size_t most) const
{
    most = std::min(most, size - offset);
    return stream ? stream->readable(most) : std::span(*samples).subspan(offset, most);
}

void Mixer::Voice::used(std::size_t count)
{
    if (stream)
        stream->consume(count);
}

void Mixer::addVoice(Voice& voice)
{
    std::size_t i = 0;
    while (i < _sum.size() && voice.playsLeft > 0) {
        const std::span<const std::int16_t> run = voice.next(_sum.size() - i);
        // A stream that is behind: the voice goes on from here in a later buffer. One that is stopping is silent
        // already, so it ends here rather than play its glide later over whatever has started since.
        if (run.empty()) {
            if (voice.isStopping)
                voice.playsLeft = 0;
            return;
        }
        std::size_t taken = 0;
        // Both samples of a frame take the same gain, so a glide never shifts the sound between the sides.
        for (; taken < run.size() && voice.playsLeft > 0; ++taken, ++i) {
            if (i % STEREO == 0 && voice.rampLeft > 0) {
                --voice.rampLeft;
                voice.gain = voice.target + (voice.rampFrom - voice.target) * static_cast<float>(voice.rampLeft) /
                                                static_cast<float>(RAMP_FRAMES);
            }
            _sum[i] += voice.gain * run[taken];
            if (++voice.offset == voice.size) {
                voice.offset = 0;
                --voice.playsLeft;
            }
            if (voice.isStopping && voice.rampLeft == 0 && i % STEREO == STEREO - 1)
                voice.playsLeft = 0;
        }
        voice.used(taken);
    }
}

void Mixer::letGo(Voice& voice)
{
    // The filling thread holds the stream as well and lets go of it only once it is abandoned, so that the hold let
    // go of here is never the last one.
    if (MusicStream* const stream = voice.stream.get()) {
        voice.stream.reset();
        stream->abandon();
    }
}

void Mixer::limit()
{
    constexpr float threshold = LIMITER_THRESHOLD * FULL_SCALE;
    // The gain follows a crowd down within about a millisecond and comes back over about 150 ms, so that it neither
    // lets a burst through for long nor pumps with every beat. The knee rounds off what the attack lets through.
    const double attack = followRate(0.001);
    const double release = followRate(0.150);
    for (std::size_t frame = 0; frame + STEREO <= _sum.size(); frame += STEREO) {
        float peak = 0;
        for (int side = 0; side < STEREO; ++side)
            peak = std::max(peak, std::abs(_sum[frame + side]));
        const double wanted = peak > threshold ? threshold / peak : 1;
        _limiterGain += (wanted - _limiterGain) * (wanted < _limiterGain ? attack : release);
        // Back within a hair of unity, the sum passes exactly as it is again.
        if (wanted == 1 && _limiterGain > 0.9999)
            _limiterGain = 1;
        for (int side = 0; side < STEREO; ++side)
            _sum[frame + side] = softKnee(_sum[frame + side] * static_cast<float>(_limiterGain));
    }
}

} // namespace mq::audio
