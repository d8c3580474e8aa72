// The shipped files, cut short or overwritten in the middle, as a broken download or disk leaves them.

#include "frameworks/skeletal/ExternalAssetLibrary.h"
#include "platform/audio/Sound.h"
#include "platform/codec/Zip.h"
#include "platform/gpu/BitmapData.h"
#include "platform/gpu/BitmapFont.h"
#include "platform/runtime/Runtime.h"
#include "tests/support/Paths.h"
#include "tests/support/StageFixture.h"
#include "tests/support/Thrown.h"
#include "tests/support/UncaughtErrors.h"

namespace mq::display {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The function takes the bytes by value, so each kind of damage works on its own copy and the
// caller's original stays usable for the next.
struct Damage {
    const char* name;
    std::string (*apply)(std::string);
};

// The order matters: the sound test picks entries by index, 0 and 1 for the cuts and 2 for the
// overwriting. The last kind replaces 64 bytes with 64 others, so a file with that much behind its
// middle keeps its length.
const Damage DAMAGES[] = {
    {"cut in half", [](std::string bytes) { return bytes.substr(0, bytes.size() / 2); }},
    {"cut to a few bytes", [](std::string bytes) { return bytes.substr(0, 7); }},
    {"overwritten in the middle",
     [](std::string bytes) { return bytes.replace(bytes.size() / 2, 64, std::string(64, '\x7F')); }},
};

std::string built(const std::string& path)
{
    return test::readFile(test::builtContentFolder() / path);
}

Bytes asBytes(const std::string& text)
{
    return {text.begin(), text.end()};
}

class DamagedContent : public test::StageFixture {};

TEST_F(DamagedContent, AnAssetLibraryReportsItsUrl)
{
    for (const Damage& damage : DAMAGES) {
        SCOPED_TRACE(damage.name);
        const auto library = create<ExternalAssetLibrary>(asBytes(damage.apply(built("assets/smiles.mqal"))));
        library->url = "assets/smiles.mqal";
        library->parseData();
        runtime::runFrame();
        EXPECT_FALSE(library->isParsed());
        // Taking the errors also empties the list, so each round sees only its own. Exactly one
        // report is expected, not one for each picture or frame.
        EXPECT_THAT(test::takeUncaughtErrors(), ElementsAre(HasSubstr("assets/smiles.mqal")));
    }
}

TEST_F(DamagedContent, APictureAndAFontAreRefusedByName)
{
    for (const Damage& damage : DAMAGES) {
        SCOPED_TRACE(damage.name);
        EXPECT_THAT(test::thrownBy([&] {
                        gpu::BitmapData::fromPng(asBytes(damage.apply(built("package/error.png"))), "error.png");
                    }),
                    HasSubstr("error.png"));
        EXPECT_THAT(test::thrownBy([&] {
                        // The texture is a blank one in good order, so a refusal can only come
                        // from the font's description.
                        gpu::BitmapFont::fromXml(gpu::Texture::empty(256, 256), damage.apply(built("fonts/eu32.fnt")),
                                                 "eu32.fnt");
                    }),
                    HasSubstr("eu32.fnt"));
    }
}

// Needs no stage, hence no fixture.
TEST(DamagedSounds, ADamagedArchiveOrAFewBytesOfASoundAreRefusedByName)
{
    const std::string archive = built("sounds/interface.zip");
    // Cut short, the archive loses its directory; overwritten, one entry fails its checksum when it is read.
    // The game's loader logs either with the archive's address.
    for (const Damage& damage : {DAMAGES[0], DAMAGES[1]}) {
        SCOPED_TRACE(damage.name);
        EXPECT_THAT(test::thrownBy<codec::CodecError>([&] { codec::ZipArchive(asBytes(damage.apply(archive))); }),
                    HasSubstr("ZIP"));
    }
    // Opening succeeds because a ZIP archive keeps its directory at the end, away from the
    // overwritten middle.
    const codec::ZipArchive overwritten(asBytes(DAMAGES[2].apply(archive)));
    std::vector<std::string> refused;
    // Reads every entry and collects the refusals. A single one is expected, so damage to one
    // sound must not keep the others from being read.
    for (const std::string& name : overwritten.entryNames())
        if (const std::string error = test::thrownBy<codec::CodecError>([&] { overwritten.read(name); });
            !error.empty())
            refused.push_back(error);
    EXPECT_THAT(refused, ElementsAre(HasSubstr(".mp3")));

    // Taken from the undamaged archive, so the checks below concern the MP3 decoder alone. Seven
    // bytes are too few for it and are refused by name.
    const Bytes mp3 = *codec::ZipArchive(asBytes(archive)).read("boss-beaten.mp3");
    const std::string sound(mp3.begin(), mp3.end());
    EXPECT_THAT(test::thrownBy([&] { audio::Sound::fromMp3(asBytes(DAMAGES[1].apply(sound)), "boss-beaten.mp3"); }),
                HasSubstr("boss-beaten.mp3"));
    // Past a cut or bad bytes the decoder finds no frame or the next one: the sound plays what is left.
    const double whole = audio::Sound::fromMp3(mp3)->length();
    for (const Damage& damage : {DAMAGES[0], DAMAGES[2]}) {
        SCOPED_TRACE(damage.name);
        const auto damaged = audio::Sound::fromMp3(asBytes(damage.apply(sound)), "boss-beaten.mp3");
        EXPECT_GT(damaged->length(), 0);
        // Damage may shorten the sound but must not make it seem longer than the whole one.
        EXPECT_LE(damaged->length(), whole);
    }
}

} // namespace
} // namespace mq::display
