#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

namespace mq::audio {

inline constexpr int SAMPLE_RATE = 44100;
inline constexpr int STEREO = 2;

/// Left and right samples in turn.
using Samples = std::vector<std::int16_t>;

/// Adds up the voices that are sounding. The one object that the sound device's thread shares with the game's.
/// It is ours because SDL_mixer's channels cannot start in the middle of a sound that then loops from its beginning.
class Mixer {
public:
    using VoiceId = std::uint64_t;

    /// `offset` is the first sample of the first of `plays` plays. The voice ends by itself.
    VoiceId start(std::shared_ptr<const Samples> samples, std::size_t offset, int plays, double volume);
    /// These do nothing to a voice that has ended.
    void setVolume(VoiceId id, double volume);
    void stop(VoiceId id);

    /// Fills `output` with the next samples.
    void mix(std::span<std::int16_t> output);

private:
    struct Voice {
        VoiceId id;
        std::shared_ptr<const Samples> samples;
        std::size_t offset;
        int playsLeft;
        float gain;
    };

    void addVoice(Voice& voice);

    std::mutex _mutex;
    std::vector<Voice> _voices;
    std::vector<float> _sum;
    VoiceId _lastId = 0;
};

} // namespace mq::audio
