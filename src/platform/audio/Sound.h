#pragma once

#include "platform/core/Bytes.h"
#include "platform/core/Signal.h"

#include <memory>
#include <string>

namespace mq::codec {
class DecodeTask;
}

namespace mq::audio {

/// Samples that a decoding thread is making.
struct PendingSamples;
/// What a sound plays from.
struct Track;

/// One playback of a Sound. It goes on without being held. Its position and its end follow the runtime's clock.
/// A playback of a sound that is still being decoded starts in the first frame after the decoding, from its start.
class SoundChannel : public Object {
public:
    static constexpr int MAX_CHANNELS = 32;

    /// Sent at the start of a frame once the last repetition has ended; not after stop().
    Signal onComplete;

    SoundChannel(std::uint64_t voice, double length, double start, int plays);
    /// Waits for the samples to be decoded before it starts.
    SoundChannel(std::shared_ptr<PendingSamples> samples, double start, int plays, double volume);

    /// Milliseconds into the present repetition; it stands still once the playback has ended.
    double position() const;
    void setVolume(double volume);
    void stop();

private:
    friend class Sound;

    static std::vector<Ref<SoundChannel>>& playing();
    static void completeEnded();
    static void startDecoded();
    void begin(std::uint64_t voice, double length);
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
    /// Set while the sound is still being decoded; the voice has not started yet.
    std::shared_ptr<PendingSamples> _waitingFor;
    int _plays = 1;
    double _volume = 1;
};

/// A decoded sound, or a streamed one. The sound device is opened for the first one; without a device all sounds are
/// empty.
class Sound {
public:
    /// No bytes give an empty sound. Throws an error that names `name` when the bytes cannot be decoded.
    ///
    /// On the real clock the bytes are decoded on a decoding thread, and the sound comes back at once: a minute of
    /// music takes longer to decode than a frame lasts. Then the error is thrown by the first call that needs the
    /// samples, or, for a playback that waits for them, sent to the uncaught-error listeners. On the virtual clock
    /// the decoding is waited for here.
    static Ref<Sound> fromMp3(ByteView mp3, std::string_view name = "sound");
    /// A sound that keeps its bytes rather than its samples, and decodes them as it plays: for music, minutes of
    /// samples of which only a second is needed at a time. It is heard as fromMp3() would play it.
    ///
    /// The decoding thread decodes it once to find its length, without keeping the samples. A stream that needs
    /// converting or does not decode cleanly is decoded whole and kept like any sound.
    static Ref<Sound> streamMp3(ByteView mp3, std::string_view name = "music");

    /// In milliseconds. This, samples() and the others below wait for the decoding.
    double length() const;
    /// Left and right samples in turn, at 44.1 kHz; none for a streamed sound.
    std::span<const std::int16_t> samples() const;
    bool isStreamed() const;
    /// The samples, or for a streamed sound the bytes, that it keeps.
    std::int64_t heldBytes() const;

    /// Plays `repeatCount` times, the first from `startMilliseconds`. Gives no channel when the sound is empty or all
    /// channels are taken.
    Ref<SoundChannel> play(double startMilliseconds = 0, int repeatCount = 1, double volume = 1) const;

private:
    bool isDecoding() const;
    /// Takes the decoded samples, waiting for them if need be; throws when they could not be decoded.
    void settle() const;
    bool isEmpty() const;

    mutable std::shared_ptr<const Track> _track;
    mutable std::shared_ptr<PendingSamples> _decoding;
};

} // namespace mq::audio
