/*
 * Names the byte buffer and its view and converts between them and text; asBytes and asText only
 * point into the caller's memory, which must outlive the view, while toBytes copies.
 */
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace mq {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

inline ByteView asBytes(std::string_view text)
{
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

inline Bytes toBytes(std::string_view text)
{
    return {text.begin(), text.end()};
}

inline std::string_view asText(ByteView bytes)
{
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

} // namespace mq
