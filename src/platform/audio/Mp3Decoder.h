#pragma once

#include "platform/audio/Mixer.h"
#include "platform/core/Bytes.h"

#include <optional>
#include <string_view>

namespace mq::audio {

/// MP3 bytes to samples at the device's rate, the work of a decoding thread. The sound device must be open.
///
/// A stream that is stereo at the device's rate already, as every sound of the game is, is decoded straight into
/// samples of its exact length. Any other stream, and one that does not decode cleanly, goes through the sound
/// library's own loader, which converts the rate and the sides. Throws an error that names `name` when the bytes
/// cannot be decoded.
Samples decodeMp3(ByteView mp3, std::string_view name);

/// The straight decoding alone: none when the stream would need converting, changes its format on the way, holds no
/// sound or stops on an error.
std::optional<Samples> decodeMp3AtDeviceRate(ByteView mp3);

/// The sound library's own loader alone. It holds the samples twice over while it decodes: in a buffer that grows as
/// it goes, and in the converted copy that it hands back.
Samples decodeMp3WithLoader(ByteView mp3, std::string_view name);

} // namespace mq::audio
