/*
 * Exercises the bitmap from three sides: pixel operations with their clipping, the memory that
 * large pictures occupy, and the two PNG readers. The PNG cases build files chunk by chunk, then
 * damage chosen bytes, so that a single rule is at stake in each. fromPng verifies the file's own
 * checksums. fromCheckedPng gives the same pixels for a plain RGBA file without verifying them,
 * and reads other kinds in full.
 */
#include "platform/gpu/BitmapData.h"

#include "platform/core/Error.h"
#include "tests/support/PlainPng.h"

#include <gmock/gmock.h>
#include <zlib.h>

#include <algorithm>

namespace mq::gpu {
namespace {

using test::appendChunk;
using test::appendWord;

TEST(BitmapData, StoresPremultipliedPixelsAndClipsFillsAndCopies)
{
    BitmapData source(4, 4);
    // Clipped to columns 0 and 1 of rows 2 and 3. Red 255 at alpha 128 is stored as 255 * 128 /
    // 255 = 128, or 0x80, and getPixel32 undoes that.
    source.fillRect({-2, 2, 4, 9}, 0x80FF0000);
    EXPECT_EQ(source.row(2)[1], 0x80800000);
    EXPECT_EQ(source.getPixel32(1, 3), 0x80FF0000);
    EXPECT_EQ(source.getPixel32(2, 3), 0u);

    BitmapData target(3, 3, 0xFF0000FF);
    // Clipping on the left moves source and target together, so source (1, 2) lands on (1, 2). The
    // clear source pixel at (2, 2) replaces the blue one: the copy overwrites and does not blend.
    target.copyPixels(source, {-1, 2, 9, 9}, {-1, 2});
    EXPECT_EQ(target.getPixel32(0, 1), 0xFF0000FF);
    EXPECT_EQ(target.getPixel32(1, 2), 0x80FF0000);
    EXPECT_EQ(target.getPixel32(2, 2), 0u);
    EXPECT_THROW(BitmapData(-1, 4), Error);
}

TEST(BitmapData, ALargePictureTakesMemoryOnlyForTheRowsWrittenAndGivesItAllBack)
{
    // 1024 pixels a row make a row 4,096 bytes, a page of the machine's.
    constexpr int SIDE = 1024;
    constexpr std::int64_t ROW = SIDE * 4;
    // The counters cover more than this test's picture, so only differences from this reading are
    // compared.
    const PixelBuffer::Residency before = PixelBuffer::largeBuffers();
    {
        BitmapData picture(SIDE, SIDE);
        // Sixteen rows of 4,096 bytes make 65,536 resident bytes, while the mapped size is that of
        // all 1,024 rows, 4,194,304 bytes.
        picture.fillRect({0, 100, SIDE, 16}, 0xFF336699);
        const PixelBuffer::Residency held = PixelBuffer::largeBuffers();
        EXPECT_EQ(held.mappedBytes - before.mappedBytes, SIDE * ROW);
        EXPECT_EQ(held.residentBytes - before.residentBytes, 16 * ROW);
        EXPECT_EQ(picture.residentBytes(), 16 * ROW);
        EXPECT_EQ(BitmapData(4, 4).residentBytes(), 4 * 4 * 4) << "a small one is all in memory";
    }
    const PixelBuffer::Residency after = PixelBuffer::largeBuffers();
    EXPECT_EQ(after.mappedBytes, before.mappedBytes);
    EXPECT_EQ(after.residentBytes, before.residentBytes);
}

TEST(BitmapData, GivesTheMemoryOfItsTopRowsBackOnceTheyAreNoLongerNeeded)
{
    constexpr int SIDE = 1024;
    constexpr std::int64_t ROW = SIDE * 4;
    BitmapData picture(SIDE, 256, 0xFF336699);
    // Rows 0 to 39 go and 256 - 40 = 216 stay. The count is also the first row kept, as the reads
    // at 39 and 40 show.
    picture.giveBackRowsAbove(40);
    EXPECT_EQ(picture.residentBytes(), 216 * ROW);
    EXPECT_EQ(picture.getPixel32(5, 39), 0U) << "a row given back reads as transparent";
    EXPECT_EQ(picture.getPixel32(5, 40), 0xFF336699U);
    // A count beyond the height gives back the whole picture.
    picture.giveBackRowsAbove(1000);
    EXPECT_EQ(picture.residentBytes(), 0);

    BitmapData small(4, 4, 0xFF336699);
    small.giveBackRowsAbove(4);
    EXPECT_EQ(small.getPixel32(1, 1), 0xFF336699U) << "a small one keeps its pixels";
}

TEST(BitmapData, GrowsTallerInPlaceIntoItsRoomKeepingItsRowsAndTouchingNoNewOnes)
{
    constexpr int SIDE = 1024;
    constexpr std::int64_t ROW = SIDE * 4;
    const PixelBuffer::Residency before = PixelBuffer::largeBuffers();
    BitmapData picture = BitmapData::withRoomToGrow(SIDE, 8, 600);
    EXPECT_EQ(picture.height(), 8);
    picture.fillRect({0, 0, SIDE, 8}, 0xFF336699);
    // Kept to prove that growing leaves the pixels at the same address, so that pointers into the
    // picture still hold.
    const std::uint32_t* const first = picture.pixels();

    ASSERT_TRUE(picture.growTaller(500));
    EXPECT_EQ(picture.pixels(), first) << "nothing is copied";
    EXPECT_EQ(picture.height(), 500);
    EXPECT_EQ(picture.getPixel32(7, 7), 0xFF336699U);
    EXPECT_EQ(picture.getPixel32(SIDE - 1, 499), 0U);
    const PixelBuffer::Residency grown = PixelBuffer::largeBuffers();
    EXPECT_EQ(grown.mappedBytes - before.mappedBytes, 600 * ROW);
    // Eight rows were filled, and reading row 499 above may have brought in a ninth.
    EXPECT_LE(grown.residentBytes - before.residentBytes, 9 * ROW) << "the rows below are not in memory yet";

    // Neither a height past the 600 rows of room nor a shorter one than the present is accepted,
    // and a refusal leaves the height as it was.
    EXPECT_FALSE(picture.growTaller(601));
    EXPECT_FALSE(picture.growTaller(499));
    EXPECT_EQ(picture.height(), 500);
    EXPECT_TRUE(picture.growTaller(600));
    EXPECT_TRUE(picture == BitmapData(picture)) << "a copy holds the same rows";

    BitmapData plain(4, 4);
    EXPECT_FALSE(plain.growTaller(5)) << "a picture made without room has none";
    EXPECT_THROW(BitmapData::withRoomToGrow(4, 4, BitmapData::MAX_SIDE + 1), Error);
}

TEST(BitmapData, DrawsScaledWithSolidEdgesInsideTheClip)
{
    BitmapData target(10, 10);
    // Scaled by 4 and moved by 1, the 2 by 2 picture covers 1 to 9 both ways, and the clip ends it
    // before row 5. Pixel (8, 4) is thus the last one inside, and its full colour shows that the
    // edge is not faded by smoothing.
    target.draw(BitmapData(2, 2, 0xFF00FF00), {4, 0, 0, 4, 1, 1}, Rectangle{0, 0, 10, 5});
    EXPECT_EQ(target.getPixel32(0, 0), 0u);
    EXPECT_EQ(target.getPixel32(1, 1), 0xFF00FF00);
    EXPECT_EQ(target.getPixel32(8, 4), 0xFF00FF00);
    EXPECT_EQ(target.getPixel32(8, 5), 0u);
}

TEST(BitmapData, ReadsItsPngBackAndNamesADamagedOne)
{
    BitmapData picture(5, 3, 0xFF102030);
    picture.fillRect({1, 1, 2, 1}, 0x80FFFFFF);
    const Bytes png = picture.toPng();
    EXPECT_EQ(BitmapData::fromPng(png), picture);

    Bytes huge = png;
    // The width starts at offset 16, after the signature and the header chunk's length and type.
    // Setting its second byte turns 5 into 0x00010005 = 65,541.
    huge[17] = 1;
    Bytes flipped = png;
    // This byte lies before the 12 bytes of the closing chunk, so the file still ends as a PNG
    // should.
    flipped[png.size() - 20] ^= 0xFF;
    for (const Bytes& damaged : {Bytes(), Bytes(png.begin(), png.begin() + 45), huge, flipped})
        EXPECT_THAT([&] { BitmapData::fromPng(damaged, "logo.png"); },
                    testing::ThrowsMessage<Error>(testing::HasSubstr("logo.png")));
}

// The values that PNG itself uses: two colour types for the header and one row filter.
constexpr std::uint8_t RGB = 2;
constexpr std::uint8_t RGBA = 6;
constexpr std::uint8_t SUB_FILTER = 1;

/// An 8-bit file written chunk by chunk: each row of `rows` starts with its filter byte, and `extra` comes between
/// the header and the pixels.
Bytes pngFile(std::uint32_t width, std::uint32_t height, std::uint8_t colour, const Bytes& rows,
              const std::vector<std::pair<std::string, Bytes>>& extra = {})
{
    Bytes png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    Bytes header;
    appendWord(header, width);
    appendWord(header, height);
    // Eight bits a sample and the colour type, then zeros for the compression, the filter method
    // and no interlacing.
    header.insert(header.end(), {8, colour, 0, 0, 0});
    appendChunk(png, "IHDR", header);
    for (const auto& [type, data] : extra)
        appendChunk(png, type, data);
    // zlib reads the room from size and writes the used length back into it, hence the resize
    // after the call.
    uLongf size = compressBound(static_cast<uLong>(rows.size()));
    Bytes deflated(size);
    EXPECT_EQ(compress2(deflated.data(), &size, rows.data(), static_cast<uLong>(rows.size()), Z_BEST_COMPRESSION),
              Z_OK);
    deflated.resize(size);
    appendChunk(png, "IDAT", deflated);
    appendChunk(png, "IEND", {});
    return png;
}

/// As the content builder writes its atlases: RGBA without row filters or colour chunks.
Bytes plainPng(std::uint32_t width, std::uint32_t height, const Bytes& rgba)
{
    Bytes rows;
    for (std::uint32_t y = 0; y < height; ++y) {
        // A filter byte of 0 leaves the row as it is. With it, a row takes 1 + width * 4 bytes.
        rows.push_back(0);
        rows.insert(rows.end(), rgba.begin() + y * width * 4, rgba.begin() + (y + 1) * width * 4);
    }
    return pngFile(width, height, RGBA, rows);
}

/// The offset of the first byte after the chunk type `type`.
std::size_t chunkData(const Bytes& png, std::string_view type)
{
    // Finds the first place where the four letters occur, so nothing before the wanted chunk may
    // spell them by chance.
    const auto found = std::search(png.begin(), png.end(), type.begin(), type.end());
    EXPECT_NE(found, png.end());
    return static_cast<std::size_t>(found - png.begin()) + type.size();
}

// The big-endian length word stands just before the type. Its lower two bytes alone are read,
// which holds for chunks shorter than 65,536 bytes.
std::size_t chunkLength(const Bytes& png, std::string_view type)
{
    const std::size_t data = chunkData(png, type);
    return std::size_t{png[data - 6]} << 8 | png[data - 5];
}

// Opaque, half-transparent, clear and faint pixels, which premultiplication treats differently.
const Bytes RGBA_PIXELS = {255, 0, 0,   255, 255, 255, 255, 128, 10, 20, 30, 0, 200, 100, 50,  1,
                           0,   0, 255, 255, 1,   2,   3,   254, 9,  9,  9,  9, 255, 255, 255, 255};

TEST(BitmapData, ACheckedFileGivesTheSamePixelsWithoutItsOwnChecksums)
{
    const Bytes png = plainPng(4, 2, RGBA_PIXELS);
    const BitmapData expected = BitmapData::fromPng(png);
    EXPECT_EQ(expected.getPixel32(1, 0), 0x80FFFFFF);
    // A clear pixel loses its colour to premultiplication: (10, 20, 30, 0) reads back as 0.
    EXPECT_EQ(expected.getPixel32(2, 0), 0u);
    EXPECT_EQ(expected.getPixel32(0, 1), 0xFF0000FF);
    EXPECT_EQ(BitmapData::fromCheckedPng(png), expected);
    // One pixel a row: each row lands further ahead of where it was unpacked than a row is long.
    const Bytes column = plainPng(1, 8, RGBA_PIXELS);
    EXPECT_EQ(BitmapData::fromCheckedPng(column), BitmapData::fromPng(column));
    EXPECT_EQ(BitmapData::fromCheckedPng(column).getPixel32(0, 7), 0xFFFFFFFF);

    // What the container's checksum already covers is not checked twice.
    const std::size_t idat = chunkData(png, "IDAT");
    const std::size_t idatLength = chunkLength(png, "IDAT");
    Bytes badCrc = png;
    // The chunk's CRC follows its data directly, so this is its first byte.
    badCrc[idat + idatLength] ^= 0xFF;
    // The chunk's own checksum is mended, so that the stream's is all that is wrong.
    Bytes badStreamChecksum = png;
    // The compressed stream ends with its own Adler-32, whose last byte is the last of the chunk's
    // data.
    badStreamChecksum[idat + idatLength - 1] ^= 0xFF;
    // A chunk's CRC covers its type and data but not its length, hence the four bytes before the
    // data and the four more in the count. The loop below stores it highest byte first.
    const auto mended = static_cast<std::uint32_t>(crc32(0, &badStreamChecksum[idat - 4], idatLength + 4));
    for (std::size_t i = 0; i < 4; ++i)
        badStreamChecksum[idat + idatLength + i] = static_cast<std::uint8_t>(mended >> (24 - 8 * i));
    for (const Bytes& unchecked : {badCrc, badStreamChecksum}) {
        EXPECT_THROW(BitmapData::fromPng(unchecked), Error);
        EXPECT_EQ(BitmapData::fromCheckedPng(unchecked), expected);
    }
}

TEST(BitmapData, ACheckedFileOfAnotherKindIsReadInFull)
{
    const BitmapData expected = BitmapData::fromPng(plainPng(4, 2, RGBA_PIXELS));
    Bytes filteredRows = {0};
    filteredRows.insert(filteredRows.end(), RGBA_PIXELS.begin(), RGBA_PIXELS.begin() + 16);
    filteredRows.push_back(SUB_FILTER);
    // The Sub filter stores each byte less the one four before it, modulo 256. The row's first
    // pixel has no left neighbour and stays as it is. At i = 23 this gives 254 - 255, stored as
    // 255.
    for (std::size_t i = 16; i < 32; ++i)
        filteredRows.push_back(static_cast<std::uint8_t>(RGBA_PIXELS[i] - (i >= 20 ? RGBA_PIXELS[i - 4] : 0)));
    const Bytes filtered = pngFile(4, 2, RGBA, filteredRows);
    EXPECT_EQ(BitmapData::fromCheckedPng(filtered), expected);

    const Bytes rgb = pngFile(2, 1, RGB, {0, 255, 0, 0, 7, 8, 9});
    EXPECT_EQ(BitmapData::fromCheckedPng(rgb).getPixel32(1, 0), 0xFF070809);
    // Verification is left out for the plain form alone: an RGB file with a bad CRC is refused
    // here too.
    Bytes rgbBadCrc = rgb;
    rgbBadCrc[chunkData(rgb, "IDAT") + chunkLength(rgb, "IDAT")] ^= 0xFF;
    EXPECT_THROW(BitmapData::fromCheckedPng(rgbBadCrc), Error);

    // A gamma of 0.3, which the full reader corrects.
    const Bytes greys = {0, 128, 64, 32, 255, 90, 90, 90, 255};
    const Bytes withGamma = pngFile(2, 1, RGBA, greys, {{"gAMA", {0, 0, 0x75, 0x30}}});
    const BitmapData corrected = BitmapData::fromPng(withGamma);
    // The same pixels without the gamma chunk must differ, or the comparison below would also pass
    // when gamma is ignored.
    EXPECT_NE(corrected, BitmapData::fromCheckedPng(pngFile(2, 1, RGBA, greys)));
    EXPECT_EQ(BitmapData::fromCheckedPng(withGamma), corrected);
}

TEST(BitmapData, ACheckedFileThatIsNoWholePngIsRefusedByName)
{
    const Bytes png = plainPng(2, 2, Bytes(16, 200));
    Bytes huge = png;
    huge[17] = 1;
    Bytes cutInData = png;
    cutInData.resize(chunkData(png, "IDAT") + 3);
    Bytes badHeaderSize = png;
    // The low byte of the header chunk's length, which PNG fixes at 13.
    badHeaderSize[8 + 3] = 12;
    // Two rows of two RGBA pixels need 2 * 9 = 18 bytes; this is the first row alone. The chunks
    // are whole and well formed, so the shortage shows up once the data is unpacked.
    Bytes rowsCutShort = {0, 1, 2, 3, 4, 5, 6, 7, 8};
    for (const Bytes& damaged : {Bytes(), Bytes(png.begin(), png.begin() + 30), huge, cutInData, badHeaderSize,
                                 pngFile(2, 2, RGBA, rowsCutShort)})
        EXPECT_THAT([&] { BitmapData::fromCheckedPng(damaged, "atlas.png"); },
                    testing::ThrowsMessage<Error>(testing::HasSubstr("atlas.png")));
}

TEST(BitmapData, APlainFileTellsItsSizeWithoutUnpackingAndAnyOtherNone)
{
    const Bytes png = plainPng(4, 2, RGBA_PIXELS);
    EXPECT_EQ(BitmapData::sizeOfPlainPng(png), (std::pair{4, 2}));
    // An intact header is not enough: a file cut inside its pixel data gives no size either.
    Bytes cutInData = png;
    cutInData.resize(chunkData(png, "IDAT") + 3);
    const Bytes withGamma = pngFile(2, 1, RGBA, {0, 128, 64, 32, 255, 90, 90, 90, 255}, {{"gAMA", {0, 0, 0x75, 0x30}}});
    for (const Bytes& other : {Bytes(), cutInData, pngFile(2, 1, RGB, {0, 255, 0, 0, 7, 8, 9}), withGamma})
        EXPECT_FALSE(BitmapData::sizeOfPlainPng(other));
}

} // namespace
} // namespace mq::gpu
