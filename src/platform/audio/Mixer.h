#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

namespace mq::audio {

class MusicStream;

inline constexpr int SAMPLE_RATE = 44100;
inline constexpr int STEREO = 2;

/// Left and right samples in turn.
using Samples = std::vector<std::int16_t>;

/// Adds up the voices that are sounding. With the streams that it plays, the one object that the sound device's thread
/// shares with the game's.
/// It is ours because SDL_mixer's channels cannot start in the middle of a sound that then loops from its beginning.
class Mixer {
public:
    using VoiceId = std::uint64_t;

    /// About 5 ms: a volume change or a stop glides over this many frames, which is too short to hear as a fade but
    /// long enough that the step does not tick.
    static constexpr int RAMP_FRAMES = 220;
    /// Sums up to this fraction of full scale pass untouched; louder crowds are bent softly below full scale.
    static constexpr float LIMITER_THRESHOLD = 0.7F;

    /// `offset` is the first sample of the first of `plays` plays. The voice ends by itself.
    VoiceId start(std::shared_ptr<const Samples> samples, std::size_t offset, int plays, double volume);
    /// Plays what the stream decodes, from its offset, as many times as it has plays. While the stream is behind, the
    /// voice waits where it is rather than skip: it goes on from there once there is more, unless it was stopped.
    VoiceId start(std::shared_ptr<MusicStream> stream, double volume);
    /// These do nothing to a voice that has ended. Both glide to their end over RAMP_FRAMES.
    void setVolume(VoiceId id, double volume);
    void stop(VoiceId id);

    /// Fills `output` with the next samples.
    void mix(std::span<std::int16_t> output);

private:
    struct Voice {
        VoiceId id;
        /// One of the two is set.
        std::shared_ptr<const Samples> samples;
        std::shared_ptr<MusicStream> stream;
        /// Samples in a play, and the present one's next.
        std::size_t size;
        std::size_t offset;
        int playsLeft;
        float gain;
        float target;
        /// The gain when the present glide began, and the frames that it still lasts.
        float rampFrom = 0;
        int rampLeft = 0;
        bool isStopping = false;

        void glideTo(float gain);
        /// The next samples of the present play in a row, up to `most`.
        std::span<const std::int16_t> next(std::size_t most) const;
        void used(std::size_t count);
    };

    void addVoice(Voice& voice);
    /// Lets go of a stream in a way that leaves its freeing to the thread that fills it.
    static void letGo(Voice& voice);
    /// Brings the sum of all voices into the range of the output, in place.
    void limit();

    std::mutex _mutex;
    std::vector<Voice> _voices;
    std::vector<float> _sum;
    /// The limiter's present gain: 1 until a crowd is louder than the threshold.
    double _limiterGain = 1;
    VoiceId _lastId = 0;
};

} // namespace mq::audio
