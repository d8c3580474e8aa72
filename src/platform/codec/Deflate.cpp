#include "platform/codec/Deflate.h"

#include "platform/core/ScopeExit.h"

#include <zlib.h>

#include <algorithm>

namespace mq::codec {

namespace {

/// A negative window size asks zlib for a bare stream.
constexpr int RAW_WINDOW_BITS = -MAX_WBITS;
constexpr int DEFLATE_MEMORY_LEVEL = 8;
constexpr std::size_t FIRST_INFLATE_SIZE = 4096;
constexpr uLong FIRST_DEFLATE_SIZE = 65536;

z_stream streamOver(ByteView input)
{
    z_stream stream{};
    stream.next_in = const_cast<Bytef*>(input.data());
    stream.avail_in = static_cast<uInt>(input.size());
    return stream;
}

void continueOutput(z_stream& stream, Bytes& output)
{
    stream.next_out = output.data() + stream.total_out;
    stream.avail_out = static_cast<uInt>(output.size() - stream.total_out);
}

} // namespace

Bytes deflateRaw(ByteView bytes)
{
    z_stream stream = streamOver(bytes);
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, RAW_WINDOW_BITS, DEFLATE_MEMORY_LEVEL,
                     Z_DEFAULT_STRATEGY) != Z_OK)
        throw CodecError("Cannot start deflating");
    const ScopeExit end([&] { deflateEnd(&stream); });

    // Grown as the stream is written: a buffer of the whole bound, as large as the input, would be cleared at once, and
    // take that much memory for a picture that deflates to a tenth of it.
    Bytes output(std::min(deflateBound(&stream, bytes.size()), FIRST_DEFLATE_SIZE));
    for (;;) {
        continueOutput(stream, output);
        const int status = deflate(&stream, Z_FINISH);
        if (status == Z_STREAM_END)
            break;
        if (status != Z_OK && status != Z_BUF_ERROR)
            throw CodecError("Cannot deflate");
        output.resize(2 * output.size());
    }
    output.resize(stream.total_out);
    return output;
}

std::optional<Bytes> inflateRaw(ByteView bytes, std::size_t maxSize)
{
    z_stream stream = streamOver(bytes);
    if (inflateInit2(&stream, RAW_WINDOW_BITS) != Z_OK)
        throw CodecError("Cannot start inflating");
    const ScopeExit end([&] { inflateEnd(&stream); });

    Bytes output;
    int status = Z_OK;
    while (status == Z_OK && stream.total_out <= maxSize) {
        output.resize(std::min(std::max(FIRST_INFLATE_SIZE, 2 * stream.total_out), maxSize + 1));
        continueOutput(stream, output);
        status = inflate(&stream, Z_NO_FLUSH);
    }
    // Plain text can begin like a short stream by chance; the bytes left over give it away.
    if (status != Z_STREAM_END || stream.avail_in > 0 || stream.total_out > maxSize)
        return std::nullopt;
    output.resize(stream.total_out);
    return output;
}

bool inflateRawInto(ByteView bytes, std::span<std::uint8_t> output)
{
    z_stream stream = streamOver(bytes);
    if (inflateInit2(&stream, RAW_WINDOW_BITS) != Z_OK)
        throw CodecError("Cannot start inflating");
    const ScopeExit end([&] { inflateEnd(&stream); });

    stream.next_out = output.data();
    stream.avail_out = static_cast<uInt>(output.size());
    const int status = inflate(&stream, Z_FINISH);
    return status == Z_STREAM_END && stream.avail_in == 0 && stream.total_out == output.size();
}

} // namespace mq::codec
