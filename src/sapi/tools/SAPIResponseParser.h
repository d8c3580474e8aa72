#pragma once

#include "platform/core/Bytes.h"
#include "platform/core/Value.h"

/// Turns the bytes of an answer into its envelope. What is not an object gives an absent value and log entries.
namespace mq::sapi::SAPIResponseParser {

/// AMF3 or JSON, as Base64 or plain; never compressed.
Value parseHTTPResponse(ByteView bytes);
/// AMF3 or JSON, deflated or not.
Value parseSocketResponse(ByteView bytes, bool tryUncompress = true);

} // namespace mq::sapi::SAPIResponseParser
