#pragma once

#include "platform/core/Bytes.h"

#include <string>

/// Digests, as lowercase hexadecimal digits.
namespace mq::codec {

std::string sha256Hex(ByteView bytes);
std::string md5Hex(ByteView bytes);

std::string toHex(ByteView bytes);

} // namespace mq::codec
