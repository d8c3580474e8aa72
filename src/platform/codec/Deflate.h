#pragma once

#include "platform/codec/CodecError.h"
#include "platform/core/Bytes.h"

#include <optional>

/// Deflate streams without header or checksum.
namespace mq::codec {

Bytes deflateRaw(ByteView bytes);

/// Nothing unless the bytes are exactly one stream of at most `maxSize` inflated bytes.
std::optional<Bytes> inflateRaw(ByteView bytes, std::size_t maxSize = MAX_DECODED_SIZE);

} // namespace mq::codec
