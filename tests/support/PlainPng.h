#pragma once

#include "platform/gpu/BitmapData.h"

#include <string_view>

namespace mq::test {

/// The picture as a PNG file such as the content builder writes for an atlas: 8-bit RGBA, straight alpha, rows
/// without filters, one stream.
Bytes plainPng(const gpu::BitmapData& picture);

/// A 32-bit word, most significant byte first, as PNG writes its numbers.
void appendWord(Bytes& to, std::uint32_t word);
/// A chunk of `type` holding `data`, with its length before and its check after.
void appendChunk(Bytes& png, std::string_view type, const Bytes& data);

} // namespace mq::test
