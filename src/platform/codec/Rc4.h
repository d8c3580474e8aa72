#pragma once

#include "platform/core/Bytes.h"

namespace mq::codec {

/// Enciphers or deciphers with a fresh RC4 stream. Throws CodecError for an empty key.
Bytes rc4(ByteView key, ByteView data);

} // namespace mq::codec
