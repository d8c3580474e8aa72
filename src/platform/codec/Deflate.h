#pragma once

#include "platform/codec/CodecError.h"
#include "platform/core/Bytes.h"

#include <optional>
#include <span>

/// Deflate streams without header or checksum.
namespace mq::codec {

Bytes deflateRaw(ByteView bytes);

/// Nothing unless the bytes are exactly one stream of at most `maxSize` inflated bytes.
std::optional<Bytes> inflateRaw(ByteView bytes, std::size_t maxSize = MAX_DECODED_SIZE);
/// Whether the bytes are exactly one stream that inflates to exactly as many bytes as `output` holds, which it fills:
/// for a size known beforehand, without a buffer that grows.
bool inflateRawInto(ByteView bytes, std::span<std::uint8_t> output);

} // namespace mq::codec
