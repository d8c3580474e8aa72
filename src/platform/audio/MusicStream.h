#pragma once

#include "platform/audio/Mixer.h"
#include "platform/core/Bytes.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <span>

namespace mq::audio {

class StraightDecoder;

/// One playback of a track, decoded a few frames at a time into a ring that the mixer plays from, rather than decoded
/// whole and held: a track is megabytes of samples, and the bytes it comes from a tenth of that.
///
/// Two threads share it and neither waits for the other: a filling thread decodes into the free part of the ring
/// (fill()), the sound device's thread reads what is filled (readable(), consume()) and lets go of it when its voice
/// ends (abandon()). Each play decodes the stream again from its start with a new decoder, so a loop joins exactly
/// as the samples of a whole decoding do.
class MusicStream {
public:
    /// About three quarters of a second at the device's rate: what is decoded ahead of the device.
    static constexpr std::size_t RING_FRAMES = 32768;
    /// Up to one frame of the stream: what the filling thread decodes at a time.
    static constexpr std::size_t PART_SAMPLES = std::size_t{1152} * STEREO;

    /// `samples` is the length of a play as a whole decoding of `mp3` gives it; `offset` is where the first of `plays`
    /// plays begins.
    MusicStream(std::shared_ptr<const Bytes> mp3, std::size_t samples, std::size_t offset, int plays);
    MusicStream(const MusicStream&) = delete;
    ~MusicStream();

    /// Samples in a play.
    std::size_t size() const { return _size; }
    /// Where in its play the first sample read lies, and the plays from there.
    std::size_t offset() const { return _offset; }
    int plays() const { return _plays; }

    /// The filling side. Decodes into the free part of the ring, at most `parts` parts past the offset, and says
    /// whether more is still to come. A play that decodes to fewer samples than `size()` is filled up with silence and
    /// one that decodes to more is cut there, so that the plays keep their length whatever the bytes. Once the device's
    /// side has let go of it, it decodes nothing more.
    bool fill(std::size_t parts = SIZE_MAX);
    /// Whether the device's side has let go of it.
    bool isAbandoned() const { return _isAbandoned.load(std::memory_order_acquire); }

    /// The device's side. The next samples in a row, up to `most`; none while the filling side is behind.
    std::span<const std::int16_t> readable(std::size_t most) const;
    void consume(std::size_t count);
    /// Nothing is read after this.
    void abandon() { _isAbandoned.store(true, std::memory_order_release); }

    /// What the streams that exist now hold, bytes and decoders aside.
    static std::int64_t ringBytes();

private:
    /// Starts the next play, or says that none is left.
    bool beginPlay();
    void write(std::span<const std::int16_t> samples);
    std::size_t room() const;

    const std::shared_ptr<const Bytes> _mp3;
    const std::size_t _size;
    const std::size_t _offset;
    const int _plays;
    const std::unique_ptr<std::int16_t[]> _ring;

    // The filling side's own.
    std::unique_ptr<StraightDecoder> _decoder;
    bool _isInPlay = false;
    std::size_t _decodedInPlay = 0;
    std::size_t _skip;
    int _playsLeft;

    /// Samples written and read since the start; the ring's index is either modulo its size.
    std::atomic<std::size_t> _written = 0;
    std::atomic<std::size_t> _read = 0;
    std::atomic<bool> _isAbandoned = false;
};

/// Keeps the rings of the streams that are playing filled, on a thread of its own, and lets go of each once the device
/// has done with it.
class StreamFeeder {
public:
    static StreamFeeder& instance();
    StreamFeeder(const StreamFeeder&) = delete;
    ~StreamFeeder();

    void add(std::shared_ptr<MusicStream> stream);

private:
    struct Shared;

    StreamFeeder();
    void run();

    std::unique_ptr<Shared> _shared;
};

} // namespace mq::audio
