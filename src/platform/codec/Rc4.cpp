/*
 * Shuffles a table of the 256 byte values by the key, then XORs the data with bytes drawn from it,
 * so a second call with the same key undoes the first.
 */
#include "platform/codec/Rc4.h"

#include "platform/codec/CodecError.h"

#include <array>
#include <numeric>

namespace mq::codec {

Bytes rc4(ByteView key, ByteView data)
{
    if (key.empty())
        throw CodecError("RC4: the key is empty");

    std::array<std::uint8_t, 256> box;
    std::iota(box.begin(), box.end(), 0);
    for (std::size_t i = 0, j = 0; i < box.size(); ++i) {
        j = (j + box[i] + key[i % key.size()]) % box.size();
        std::swap(box[i], box[j]);
    }

    Bytes output(data.begin(), data.end());
    // Eight bits wrap from 255 to 0, which keeps both indices inside the box.
    std::uint8_t i = 0;
    std::uint8_t j = 0;
    for (std::uint8_t& byte : output) {
        j += box[++i];
        std::swap(box[i], box[j]);
        byte ^= box[(box[i] + box[j]) % box.size()];
    }
    return output;
}

} // namespace mq::codec
