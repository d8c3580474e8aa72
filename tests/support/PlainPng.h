#pragma once

#include "platform/gpu/BitmapData.h"

namespace mq::test {

/// The picture as a PNG file such as the content builder writes for an atlas: 8-bit RGBA, straight alpha, rows
/// without filters, one stream.
Bytes plainPng(const gpu::BitmapData& picture);

} // namespace mq::test
