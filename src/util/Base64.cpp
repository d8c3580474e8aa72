#include "util/Base64.h"

#include <array>

namespace mq::Base64 {
namespace {

constexpr std::string_view ALPHABET = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr char PAD = '=';
constexpr int DIGIT_BITS = 6;
constexpr unsigned DIGIT_MASK = 0x3F;
constexpr int BYTE_BITS = 8;
constexpr std::size_t GROUP_LENGTH = 4;

/// The value of each character; -1 outside the alphabet.
constexpr std::array<int, 256> DIGIT_VALUES = [] {
    std::array<int, 256> values{};
    values.fill(-1);
    for (std::size_t i = 0; i < ALPHABET.size(); ++i)
        values[static_cast<unsigned char>(ALPHABET[i])] = static_cast<int>(i);
    return values;
}();

template <class Buffer> std::string encodeBytes(const Buffer& bytes)
{
    std::string base64;
    unsigned bits = 0;
    int bitCount = 0;
    for (const auto byte : bytes) {
        bits = bits << BYTE_BITS | static_cast<std::uint8_t>(byte);
        for (bitCount += BYTE_BITS; bitCount >= DIGIT_BITS; bitCount -= DIGIT_BITS)
            base64 += ALPHABET[bits >> (bitCount - DIGIT_BITS) & DIGIT_MASK];
    }
    if (bitCount > 0)
        base64 += ALPHABET[bits << (DIGIT_BITS - bitCount) & DIGIT_MASK];
    while (base64.size() % GROUP_LENGTH != 0)
        base64 += PAD;
    return base64;
}

template <class Buffer> Buffer decodeBytes(std::string_view base64)
{
    Buffer bytes;
    unsigned bits = 0;
    int bitCount = 0;
    for (const char character : base64) {
        if (character == PAD)
            bitCount = 0;
        const int digit = DIGIT_VALUES[static_cast<unsigned char>(character)];
        if (digit < 0)
            continue;
        bits = bits << DIGIT_BITS | static_cast<unsigned>(digit);
        bitCount += DIGIT_BITS;
        if (bitCount >= BYTE_BITS) {
            bitCount -= BYTE_BITS;
            bytes.push_back(static_cast<typename Buffer::value_type>(bits >> bitCount));
        }
    }
    return bytes;
}

} // namespace

std::string encode(std::string_view text)
{
    return encodeBytes(text);
}

std::string encodeByteArray(ByteView bytes)
{
    return encodeBytes(bytes);
}

std::string decode(std::string_view base64)
{
    return decodeBytes<std::string>(base64);
}

Bytes decodeToByteArray(std::string_view base64)
{
    return decodeBytes<Bytes>(base64);
}

} // namespace mq::Base64
