/*
 * Checks the smaller codecs against fixed vectors, hand-made bytes and round trips. Two ways of
 * reporting damage are held apart: the inflating functions answer with nullopt or false, while
 * parseXml and ZipArchive throw CodecError. Deflated sizes are bounded as well, so that a round
 * trip which merely stores its input does not pass.
 */
#include "platform/codec/Deflate.h"
#include "platform/codec/Digest.h"
#include "platform/codec/Rc4.h"
#include "platform/codec/Url.h"
#include "platform/codec/Xml.h"
#include "platform/codec/Zip.h"
#include "platform/core/Json.h"

#include <gmock/gmock.h>

namespace mq::codec {

TEST(Codec, CipherAndDigestsMatchTheirPublishedVectors)
{
    EXPECT_EQ(toHex(rc4(asBytes("Key"), asBytes("Plaintext"))), "bbf316e8d940af0ad3");
    // Encrypting zeros yields the bare keystream. The first 512 hex digits are 256 bytes, so the
    // last 8 of the 264 are compared.
    EXPECT_EQ(toHex(rc4(Bytes{1, 2, 3, 4, 5}, Bytes(264))).substr(512), "1cfcf62b03eddb64");
    EXPECT_EQ(sha256Hex(asBytes("abc")), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(md5Hex({}), "d41d8cd98f00b204e9800998ecf8427e");
}

TEST(Codec, InflatesExactlyOneBareStreamOfBoundedSize)
{
    // A final stored block: the length 2 in little-endian order, its complement 0xFFFD, then the
    // two bytes.
    const Bytes stored{0x01, 0x02, 0x00, 0xFD, 0xFF, 'h', 'i'};
    EXPECT_EQ(inflateRaw(stored), toBytes("hi"));
    EXPECT_EQ(inflateRaw(ByteView(stored).first(6)), std::nullopt);
    // 0x03 0x00 is already a whole empty stream, so the x after it is left over and refuses the
    // input.
    EXPECT_EQ(inflateRaw(Bytes{0x03, 0x00, 'x'}), std::nullopt);
    EXPECT_EQ(inflateRaw({}), std::nullopt);

    const Bytes large(100'000, 'a');
    const Bytes packed = deflateRaw(large);
    EXPECT_LT(packed.size(), 1000u);
    EXPECT_EQ(inflateRaw(packed, large.size()), large);
    // The limit is inclusive: 100,000 bytes fit a limit of 100,000 but not one of 99,999.
    EXPECT_EQ(inflateRaw(packed, large.size() - 1), std::nullopt);
}

TEST(Codec, DeflatesWhatBarelyShrinksAndInflatesIntoExactlyItsSize)
{
    // Larger than the buffer that the deflating starts with, and nearly as large once deflated.
    Bytes noise(300'000);
    std::uint32_t state = 12345;
    for (std::uint8_t& byte : noise) {
        // A fixed seed gives the same noise on each run. The top byte is taken because the low
        // bits of such a generator repeat after short periods.
        state = state * 1103515245 + 12345;
        byte = static_cast<std::uint8_t>(state >> 24);
    }
    const Bytes packed = deflateRaw(noise);
    EXPECT_GT(packed.size(), 290'000u);
    Bytes out(noise.size());
    ASSERT_TRUE(inflateRawInto(packed, out));
    EXPECT_EQ(out, noise);

    // The output must have exactly the unpacked size; a byte too few and a byte too many both
    // fail.
    Bytes shorter(noise.size() - 1);
    EXPECT_FALSE(inflateRawInto(packed, shorter));
    Bytes longer(noise.size() + 1);
    EXPECT_FALSE(inflateRawInto(packed, longer));
    EXPECT_FALSE(inflateRawInto(ByteView(packed).first(packed.size() / 2), out));
}

TEST(Codec, FormsCarryAnyText)
{
    EXPECT_EQ(encodeForm(parseJson(R"({"id":5,"a b":"я&=+","cards":[1,2]})")),
              "id=5&a%20b=%D1%8F%26%3D%2B&cards=%5B1%2C2%5D");
    // A plus reads as a space, an empty pair is skipped, a name without a value gets "", and
    // broken escapes stay as they stand.
    EXPECT_EQ(toJson(decodeForm("a+b=%d1%8F%3D&flag&&odd=%zz%4")), R"({"a b":"я=","flag":"","odd":"%zz%4"})");
}

TEST(Codec, ReadsXml)
{
    const XmlElement font = parseXml(R"(<?xml version="1.0"?><font><info face="a&amp;b"/><note>text</note></font>)");
    EXPECT_EQ(font.name, "font");
    EXPECT_EQ(font.child("info")->attribute("face"), "a&b");
    // A missing attribute reads as empty text, whereas a missing child is a null pointer.
    EXPECT_EQ(font.child("info")->attribute("size"), "");
    EXPECT_EQ(font.child("note")->text, "text");
    EXPECT_EQ(font.child("pages"), nullptr);
    EXPECT_THROW(parseXml("<a><b></a>"), CodecError);
}

TEST(Codec, ZipKeepsEntriesAndNoticesDamage)
{
    const Bytes log(5000, 'x');
    Bytes bytes = writeZip({{"log.txt", log}, {"états/empty", {}}});
    EXPECT_EQ(asText(bytes).substr(0, 4), "PK\3\4");
    EXPECT_LT(bytes.size(), 500u);

    const ZipArchive archive(bytes);
    EXPECT_THAT(archive.entryNames(), testing::ElementsAre("log.txt", "états/empty"));
    EXPECT_EQ(archive.read("log.txt"), log);
    EXPECT_EQ(archive.read("états/empty"), Bytes());
    EXPECT_EQ(archive.read("missing"), std::nullopt);
    EXPECT_TRUE(ZipArchive(writeZip({})).entryNames().empty());

    // A central directory entry starts with PK\1\2 and holds its CRC-32 at offset 16. The packed
    // data stays whole, so the mismatch has to be noticed by comparing checksums.
    bytes[asText(bytes).find("PK\1\2") + 16] ^= 1; // The first entry's checksum.
    EXPECT_THROW(ZipArchive(bytes).read("log.txt"), CodecError);
    EXPECT_THROW(ZipArchive(toBytes("not an archive")), CodecError);
    EXPECT_THROW(ZipArchive(Bytes{}), CodecError);
}

} // namespace mq::codec
