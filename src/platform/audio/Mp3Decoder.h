#pragma once

#include "platform/audio/Mixer.h"
#include "platform/core/Bytes.h"

#include <memory>
#include <optional>
#include <span>
#include <string_view>

namespace mq::audio {

/// MP3 bytes to samples at the device's rate, the work of a decoding thread. The sound device must be open.
///
/// A stream that is stereo at the device's rate already, as every sound of the game is, is decoded straight into
/// samples of its exact length. Any other stream, and one that does not decode cleanly, goes through the sound
/// library's own loader, which converts the rate and the sides. Throws an error that names `name` when the bytes
/// cannot be decoded.
Samples decodeMp3(ByteView mp3, std::string_view name);

/// Decodes a stream that is at the device's format already a part at a time, from its start, into the caller's
/// room: how music is played while it is decoded. The bytes must outlive it.
class StraightDecoder {
public:
    /// None where the stream cannot be opened or would need converting.
    static std::unique_ptr<StraightDecoder> open(ByteView mp3);
    StraightDecoder(const StraightDecoder&) = delete;
    ~StraightDecoder();

    /// Writes the next samples into `part` and gives their count, which is even; 0 once the stream has ended or
    /// failed. The parts add up to the samples of decodeMp3AtDeviceRate() for a stream that decodes cleanly.
    std::size_t read(std::span<std::int16_t> part);
    bool hasFailed() const;
    /// The samples that the first frame claims the stream holds, which a damaged frame may get wrong.
    std::optional<std::size_t> claimedSamples() const;

private:
    struct Reading;

    explicit StraightDecoder(std::unique_ptr<Reading> reading);

    std::unique_ptr<Reading> _reading;
};

/// The straight decoding alone: none when the stream would need converting, changes its format on the way, holds no
/// sound or stops on an error.
std::optional<Samples> decodeMp3AtDeviceRate(ByteView mp3);

/// The count of samples that decodeMp3AtDeviceRate() gives, found by decoding the whole stream without keeping it;
/// none where that gives none.
std::optional<std::size_t> measureMp3AtDeviceRate(ByteView mp3);

/// The sound library's own loader alone. It holds the samples twice over while it decodes: in a buffer that grows as
/// it goes, and in the converted copy that it hands back.
Samples decodeMp3WithLoader(ByteView mp3, std::string_view name);

} // namespace mq::audio
