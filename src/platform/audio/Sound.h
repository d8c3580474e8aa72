#pragma once

#include "platform/core/Bytes.h"
#include "platform/core/Signal.h"

#include <memory>

namespace mq::audio {

/// One playback of a Sound. It goes on without being held. Its position and its end follow the runtime's clock.
class SoundChannel : public Object {
public:
    static constexpr int MAX_CHANNELS = 32;

    /// Sent at the start of a frame once the last repetition has ended; not after stop().
    Signal onComplete;

    SoundChannel(std::uint64_t voice, double length, double start, int plays);

    /// Milliseconds into the present repetition; it stands still once the playback has ended.
    double position() const;
    void setVolume(double volume);
    void stop();

private:
    friend class Sound;

    static std::vector<Ref<SoundChannel>>& playing();
    static void completeEnded();
    /// Milliseconds from the beginning of the first repetition.
    double progress() const;
    void release();

    std::uint64_t _voice;
    double _length;
    double _end;
    /// The progress at the runtime's time `_since`.
    double _progress;
    std::int64_t _since;
    bool _isPlaying = true;
};

/// A decoded sound. The sound device is opened for the first one; without a device all sounds are empty.
class Sound {
public:
    /// No bytes give an empty sound. Throws an error that names `name` when the bytes cannot be decoded.
    static Ref<Sound> fromMp3(ByteView mp3, std::string_view name = "sound");

    /// In milliseconds.
    double length() const;
    /// Left and right samples in turn, at 44.1 kHz.
    std::span<const std::int16_t> samples() const;

    /// Plays `repeatCount` times, the first from `startMilliseconds`. Gives no channel when the sound is empty or all
    /// channels are taken.
    Ref<SoundChannel> play(double startMilliseconds = 0, int repeatCount = 1, double volume = 1) const;

private:
    std::shared_ptr<const std::vector<std::int16_t>> _samples;
};

} // namespace mq::audio
