#pragma once

#include "platform/core/Bytes.h"

#include <string>
#include <string_view>

/// Standard Base64 (RFC 4648): padded, without line breaks.
/// Decoding never fails: it skips what is not in the alphabet and takes missing padding as given.
namespace mq::Base64 {

inline constexpr std::string_view version = "1.0.0";

std::string encode(std::string_view text);
std::string encodeByteArray(ByteView bytes);
std::string decode(std::string_view base64);
Bytes decodeToByteArray(std::string_view base64);

} // namespace mq::Base64
