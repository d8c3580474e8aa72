// The input is what follows the file's header. The checksum is made to fit, or no mutation would get past it.

#include "fuzz/Fuzz.h"
#include "platform/skeletal/AssetFile.h"
#include "tests/support/SampleAsset.h"

#include <zlib.h>

namespace mq::fuzz {

namespace {

constexpr std::size_t CHECKSUM_OFFSET = 8;
constexpr std::size_t HEADER_SIZE = 12;

const Bytes& sampleFile()
{
    static const Bytes file = skeletal::writeAssetFile(test::sampleAsset());
    return file;
}

Bytes withHeader(ByteView body)
{
    Bytes file(sampleFile().begin(), sampleFile().begin() + CHECKSUM_OFFSET);
    const auto checksum = crc32_z(0, body.data(), body.size());
    for (const int shift : {0, 8, 16, 24})
        file.push_back(static_cast<std::uint8_t>(checksum >> shift));
    file.insert(file.end(), body.begin(), body.end());
    return file;
}

} // namespace

std::vector<Bytes> seeds()
{
    const Bytes body(sampleFile().begin() + HEADER_SIZE, sampleFile().end());
    expect(withHeader(body) == sampleFile(), "the header is rebuilt as the writer makes it");
    return {body};
}

void consume(ByteView input)
{
    skeletal::writeAssetFile(skeletal::readAssetFile(withHeader(input), "input"));
}

} // namespace mq::fuzz
