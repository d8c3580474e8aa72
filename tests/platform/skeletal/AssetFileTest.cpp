/*
 * Checks the asset file format from both sides: what the writer produces or refuses, and what the
 * reader makes of whole and damaged bytes. The tests start from the sample asset or a tiny file,
 * and mendChecksum lets a damaged file past the checksum so that the parsing behind it is tried
 * too. The last test walks the built content and compares the ways of decoding a picture, using
 * withPrivateChunk to force the full reader.
 */
#include "platform/gpu/BitmapData.h"
#include "platform/storage/Files.h"
#include "tests/support/Paths.h"
#include "tests/support/SampleAsset.h"
#include "tests/support/Thrown.h"

#include <gmock/gmock.h>
#include <zlib.h>

namespace mq::skeletal {
namespace {

using testing::HasSubstr;

constexpr std::size_t HEADER_SIZE = 12;

// Recomputes the checksum over all that follows the header and stores it in bytes 8 to 11, lowest
// byte first: 0x11223344 becomes 44 33 22 11. The bytes must be at least as long as the header.
void mendChecksum(Bytes& bytes)
{
    const auto sum = crc32_z(0, bytes.data() + HEADER_SIZE, bytes.size() - HEADER_SIZE);
    for (std::size_t i = 0; i < 4; ++i)
        bytes[8 + i] = static_cast<std::uint8_t>(sum >> 8 * i);
}

TEST(AssetFile, ReadsBackWhatWasWritten)
{
    AssetFile file = test::sampleAsset();
    file.scale = 0.5;
    EXPECT_TRUE(readAssetFile(writeAssetFile(file), "a") == file);
}

TEST(AssetFile, HasTheDocumentedLayout)
{
    // Spelled out byte by byte because a change made to writer and reader alike would still pass
    // the round trip. The checksum, between the two parts compared, is left out.
    const Bytes bytes = writeAssetFile({{"ab"}, {100, 1, {}, {7}}, 0.5});
    EXPECT_EQ(asText(bytes).substr(0, 8), std::string_view("MQAL\1\0\0\0", 8));
    EXPECT_EQ(Bytes(bytes.begin() + HEADER_SIZE, bytes.end()),
              (Bytes{2, 0, 0, 0, 0x3F, 4, 'a', 'b', 0, 0xC8, 1, 2, 0, 2, 7}));
}

TEST(AssetFile, DamageAnywhereIsAnErrorThatNamesTheFile)
{
    const Bytes whole = writeAssetFile(test::sampleAsset());
    const auto errorOf = [](ByteView bytes) { return test::thrownBy([&] { readAssetFile(bytes, "assets/x"); }); };
    // Tries every length short of the whole, from empty on, and a change to every single byte.
    for (std::size_t i = 0; i < whole.size(); ++i) {
        Bytes changed = whole;
        // Flips three bits, so the byte is sure to differ: 0x02 becomes 0xC3.
        changed[i] ^= 0xC1;
        ASSERT_THAT(errorOf(ByteView(whole).first(i)), HasSubstr("assets/x")) << i;
        ASSERT_THAT(errorOf(changed), HasSubstr("assets/x")) << i;
        // Behind a matching checksum the change may be harmless, but must not get past the sanitizers.
        mendChecksum(changed);
        ASSERT_THAT(errorOf(changed), testing::AnyOf("", HasSubstr("assets/x"))) << i;
    }
}

TEST(AssetFile, ContentThatDoesNotHoldTogetherIsRefused)
{
    // Pairs a piece of the expected message with the change that provokes it. The lambdas capture
    // nothing, which lets them convert to plain function pointers.
    const std::pair<const char*, void (*)(AssetFile&, ArmatureData&)> cases[] = {
        {"outside the atlas", [](auto& file, auto&) { file.atlas.regions[0].x = 21; }},
        {"outside its untrimmed frame", [](auto& file, auto&) { file.atlas.regions[3].trimTop = 7; }},
        {"scale", [](auto& file, auto&) { file.scale = 0; }},
        {"unknown bone 'leg'", [](auto&, auto& mover) { mover.slots[0].parent = "leg"; }},
        {"one display list a slot", [](auto&, auto& mover) { mover.skin.slots.pop_back(); }},
        {"unknown picture 'x'", [](auto&, auto& mover) { mover.skin.slots[0][0].name = "x"; }},
        {"holds itself", [](auto&, auto& mover) { mover.skin.slots[0][0] = {"nest", DisplayKind::Armature}; }},
        {"no display 1", [](auto&, auto& mover) { mover.animations[0].slotTimelines[0].frames[0].displayIndex = 1; }},
        {"is empty", [](auto&, auto& mover) { mover.animations[0].boneTimelines[0].frames.clear(); }},
        {"event 'end'", [](auto&, auto& mover) { mover.animations[0].duration = 999; }},
    };
    for (const auto& [problem, spoil] : cases) {
        // A fresh sample for each case, so that one fault cannot hide behind another. The armature
        // passed along is part of this same file.
        AssetFile file = test::sampleAsset();
        spoil(file, file.skeleton.armatures[0]);
        EXPECT_THAT(test::thrownBy([&] { writeAssetFile(file); }), HasSubstr(problem));
    }
}

/// The same picture with a private chunk after its header, which only the full reader takes.
Bytes withPrivateChunk(ByteView png)
{
    // Signature, then the header chunk's length and type, its 13 bytes of data and its checksum:
    // 33 bytes, which the picture must at least have.
    constexpr std::size_t AFTER_HEADER = 8 + 8 + 13 + 4;
    // An empty chunk. The small first letter of its type marks it as one that a decoder may skip,
    // so the pixels stay the same.
    const Bytes chunk = {0, 0, 0, 0, 'm', 'q', 'T', 'x'};
    // A PNG checksum covers the type and data but not the length, hence the start at 4. It is
    // stored highest byte first, unlike the one in mendChecksum.
    const auto sum = static_cast<std::uint32_t>(crc32_z(0, chunk.data() + 4, 4));
    Bytes changed(png.begin(), png.begin() + AFTER_HEADER);
    changed.insert(changed.end(), chunk.begin(), chunk.end());
    for (const int shift : {24, 16, 8, 0})
        changed.push_back(static_cast<std::uint8_t>(sum >> shift));
    changed.insert(changed.end(), png.begin() + AFTER_HEADER, png.end());
    return changed;
}

TEST(AssetFile, EveryBuiltPictureDecodesAsTheFullPngReaderReadsIt)
{
    // Counted so that an empty or wrong folder cannot pass for success.
    int atlases = 0;
    int pictures = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(test::builtContentFolder())) {
        const std::string name = entry.path().filename().string();
        const Bytes bytes = entry.is_regular_file() ? storage::readFile(entry.path()) : Bytes();
        if (entry.path().extension() == ".mqal") {
            const AssetFile file = readAssetFile(bytes, name);
            const gpu::BitmapData checked = gpu::BitmapData::fromCheckedPng(file.atlas.png, name);
            ASSERT_EQ(checked.width(), file.atlas.width) << name;
            // The extra chunk sends this copy through the full reader, whose result is the measure
            // for the other two.
            EXPECT_TRUE(checked == gpu::BitmapData::fromPng(withPrivateChunk(file.atlas.png), name)) << name;
            EXPECT_TRUE(checked == gpu::BitmapData::fromPng(file.atlas.png, name)) << name;
            ++atlases;
        } else if (entry.path().extension() == ".png") {
            EXPECT_TRUE(gpu::BitmapData::fromPng(bytes, name) ==
                        gpu::BitmapData::fromPng(withPrivateChunk(bytes), name))
                << name;
            ++pictures;
        }
    }
    // Small pictures and ones of several megabytes alike, which are kept in memory of different kinds.
    EXPECT_GT(atlases, 50);
    EXPECT_GT(pictures, 5);
}

} // namespace
} // namespace mq::skeletal
