/*
 * Hashes a byte range with a single OpenSSL call and spells the result as two hexadecimal digits
 * per byte, so 0x0A becomes "0a".
 */
#include "platform/codec/Digest.h"

#include "platform/codec/CodecError.h"

#include <fmt/format.h>
#include <openssl/evp.h>

namespace mq::codec {

namespace {

std::string digestHex(const EVP_MD* algorithm, ByteView bytes)
{
    // Room for the longest digest OpenSSL has; size then tells how much was filled, 32 bytes for
    // SHA-256.
    std::uint8_t digest[EVP_MAX_MD_SIZE];
    unsigned size = 0;
    if (!EVP_Digest(bytes.data(), bytes.size(), digest, &size, algorithm, nullptr))
        throw CodecError("The digest is not available");
    return toHex({digest, size});
}

} // namespace

std::string sha256Hex(ByteView bytes)
{
    return digestHex(EVP_sha256(), bytes);
}

std::string md5Hex(ByteView bytes)
{
    return digestHex(EVP_md5(), bytes);
}

std::string toHex(ByteView bytes)
{
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

} // namespace mq::codec
