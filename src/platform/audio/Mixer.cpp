#include "platform/audio/Mixer.h"

#include <algorithm>

namespace mq::audio {

namespace {

constexpr double MAX_GAIN = 4;

float gainOf(double volume)
{
    return volume > 0 ? static_cast<float>(std::min(volume, MAX_GAIN)) : 0;
}

} // namespace

Mixer::VoiceId Mixer::start(std::shared_ptr<const Samples> samples, std::size_t offset, int plays, double volume)
{
    const std::scoped_lock lock(_mutex);
    ++_lastId;
    if (offset < samples->size())
        _voices.push_back({_lastId, std::move(samples), offset, plays, gainOf(volume)});
    return _lastId;
}

void Mixer::setVolume(VoiceId id, double volume)
{
    const std::scoped_lock lock(_mutex);
    if (const auto voice = std::ranges::find(_voices, id, &Voice::id); voice != _voices.end())
        voice->gain = gainOf(volume);
}

void Mixer::stop(VoiceId id)
{
    const std::scoped_lock lock(_mutex);
    std::erase_if(_voices, [id](const Voice& voice) { return voice.id == id; });
}

void Mixer::mix(std::span<std::int16_t> output)
{
    const std::scoped_lock lock(_mutex);
    _sum.assign(output.size(), 0);
    for (Voice& voice : _voices)
        addVoice(voice);
    std::erase_if(_voices, [](const Voice& voice) { return voice.playsLeft <= 0; });
    std::ranges::transform(_sum, output.begin(), [](float sum) {
        return static_cast<std::int16_t>(std::clamp<float>(sum, INT16_MIN, INT16_MAX));
    });
}

void Mixer::addVoice(Voice& voice)
{
    const Samples& samples = *voice.samples;
    for (std::size_t i = 0; i < _sum.size() && voice.playsLeft > 0; ++i) {
        _sum[i] += voice.gain * samples[voice.offset];
        if (++voice.offset == samples.size()) {
            voice.offset = 0;
            --voice.playsLeft;
        }
    }
}

} // namespace mq::audio
