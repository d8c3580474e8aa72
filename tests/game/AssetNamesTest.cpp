// The names of pictures, armatures, libraries and sounds that the code asks for, against the built content.

#include "game/GameSYS.h"
#include "game/gfx/TextureNames.h"
#include "platform/core/Json.h"
#include "platform/skeletal/AssetFile.h"
#include "tests/support/Paths.h"
#include "tests/support/SourceScan.h"
#include "tests/support/game/EveryTexture.h"

#include <gmock/gmock.h>

#include <regex>

namespace mq::game {
namespace {

using testing::IsEmpty;

// Reads from the source folder, whereas `holdings` reads the built content, so the tests compare
// what is declared with what was built.
Value dataTable(const char* name)
{
    return parseJson(test::readFile(test::sourceFolder() / "content/data" / name));
}

/// The libraries of data/assets.json by name, each as its uncoloured file (or, lacking one, its first).
std::map<std::string, std::string> libraryFiles()
{
    std::map<std::string, std::string> files;
    const Value libraries = dataTable("assets.json");
    for (const Value& library : libraries.items()) {
        for (const Value& variant : library["data"].items()) {
            const std::string file = variant["files"][0]["files"]["sd"].toString();
            // An uncoloured variant overwrites what is there; another one is taken only while the
            // library has no entry. For variants red, none, blue, red is stored first, none
            // replaces it and blue is ignored.
            if (variant["color"] == "none" || !files.contains(library["name"].toString()))
                files[library["name"].toString()] = file;
        }
    }
    return files;
}

/// What a built library holds.
struct Holdings {
    std::set<std::string> pictures;
    std::set<std::string> armatures;
};

// GoogleTest constructs a new fixture for each test, so the tables and sources are read again each
// time, and the two caches below serve one test only. `requests` turns source text into names,
// `holdings` turns a library name into contents, and `holds` joins the two.
class AssetNames : public testing::Test {
protected:
    // Opens a library on first use and answers from the cache afterwards. An unknown library
    // yields empty holdings, not an error, so a caller that wants to tell the two apart must look
    // in `files` first.
    const Holdings& holdings(const std::string& library)
    {
        const auto loaded = _loaded.find(library);
        if (loaded != _loaded.end())
            return loaded->second;
        // Inserted before the file is looked up, so an unknown library is remembered as empty as
        // well. References into a `std::map` survive later insertions, so callers may keep the
        // result while other libraries are loaded.
        Holdings& held = _loaded[library];
        const auto file = files.find(library);
        if (file == files.end())
            return held;
        const std::string bytes = test::readFile(test::builtContentFolder() / file->second);
        const skeletal::AssetFile content = skeletal::readAssetFile(Bytes(bytes.begin(), bytes.end()), file->second);
        for (const skeletal::AtlasRegion& region : content.atlas.regions)
            held.pictures.insert(region.name);
        for (const skeletal::ArmatureData& armature : content.skeleton.armatures)
            held.armatures.insert(armature.name);
        return held;
    }

    /// A library that the code asks by name for a picture or an armature; without a name, for itself.
    struct Request {
        // As `files` spells it, because it is looked up there.
        std::string library;
        // "Armature", "Texture" or "Image", as captured from the name of the create call; empty
        // when only the library is asked for.
        std::string kind;
        std::string name;
        // The path of the source file, used in failure messages only.
        std::string where;
    };

    // Textures and images are both looked up among the pictures. The caller must rule out a
    // request without a name first, since it would be taken for a picture with an empty name.
    bool holds(const Request& request)
    {
        const Holdings& held = holdings(request.library);
        return (request.kind == "Armature" ? held.armatures : held.pictures).contains(request.name);
    }

    /// The requests whose names are written out whole: a name that is built, as "smile" + number, is the data's.
    const std::vector<Request>& requests()
    {
        // An empty list can stand for "not scanned yet", because a scan that finds nothing throws
        // at the end and is not cached.
        if (!_requests.empty())
            return _requests;
        // The create part is optional: `getEAL("A")->createImage("b.png")` yields "A", "Image",
        // "b.png", while `getEAL("A")` alone leaves the last two groups empty. A name followed by
        // `+` fails the closing parenthesis, so such a call counts as a request for the library
        // only.
        static const std::regex BY_NAME(
            R"re(getEAL\("([^"]+)"(?:, [^)]*)?\)(?:\s*->\s*create(?:Fast)?(Armature|Texture|Image)\("([^"]+)"\))?)re");
        static const std::regex BY_MEMBER(
            R"re(assets->(\w+)\s*->\s*create(?:Fast)?(Armature|Texture|Image)\("([^"]+)"\))re");
        // The libraries that the preload keeps in members of `GameSYS::assets`, by member.
        static const std::regex MEMBER(R"re(assets\.(\w+) = assets\.getEAL\("([^"]+)"\))re");
        std::map<std::string, std::string> members;
        // This pass has to cover the whole source list before the next one starts, since a member
        // may be used in a file that comes before the one that assigns it.
        for (const test::scan::SourceFile& file : sources) {
            for (const auto& match : test::scan::matchesAt(file, "assets.", MEMBER))
                members[match.groups[0]] = match.groups[1];
        }
        // Without this check a change in the way the preload is written would silently drop the
        // requests made through members.
        if (members.empty())
            throw Error("The preload names no libraries");
        for (const test::scan::SourceFile& file : sources) {
            for (const auto& match : test::scan::matchesAt(file, "getEAL(\"", BY_NAME))
                _requests.push_back({match.groups[0], match.groups[1], match.groups[2], file.path});
            for (const auto& match : test::scan::matchesAt(file, "assets->", BY_MEMBER)) {
                // A member that the preload pattern did not find has no known library, so its
                // request is left out.
                if (const auto member = members.find(match.groups[0]); member != members.end())
                    _requests.push_back({member->second, match.groups[1], match.groups[2], file.path});
            }
        }
        if (_requests.empty())
            throw Error("The code asks no library for anything");
        return _requests;
    }

    const std::map<std::string, std::string> files = libraryFiles();
    const std::vector<test::scan::SourceFile> sources = test::scan::readSources();

private:
    std::map<std::string, Holdings> _loaded;
    std::vector<Request> _requests;
};

TEST_F(AssetNames, EveryPictureOfTheTextureTreesIsInTheMainLibrary)
{
    const Holdings& main = holdings("Main");
    const RootTextureFolder_name& names = GameSYS::textureNames();
    std::vector<std::string> missing;
// Applied by the list macro to each of its entries; `ending` is accepted because the list passes
// it, but is not used. The body relies on the local `main`, `names` and `missing`, which is why
// the macro is removed right after use.
#define MQ_CHECK_HELD(folder, member, ending)                                                                          \
    if (!main.pictures.contains(names.folder.member))                                                                  \
        missing.emplace_back(names.folder.member);
    MQ_EVERY_TEXTURE(MQ_CHECK_HELD)
#undef MQ_CHECK_HELD
    EXPECT_THAT(missing, IsEmpty());
}

TEST_F(AssetNames, EveryLibraryArmatureAndPictureThatTheCodeAsksALibraryForIsThere)
{
    std::vector<std::string> missing;
    for (const Request& request : requests()) {
        // Checked first, because the holdings of an unknown library are empty and each name in it
        // would be reported instead of the library.
        if (!files.contains(request.library))
            missing.push_back("library " + request.library + " (" + request.where + ")");
        else if (!request.name.empty() && !holds(request))
            missing.push_back(request.library + ": " + request.name + " (" + request.where + ")");
    }
    EXPECT_THAT(missing, IsEmpty()) << "of " << requests().size() << " names";
}

TEST_F(AssetNames, EveryPictureOfTheMainLibraryThatTheCodeNamesIsThere)
{
    // Names in these folders are the library's, written out in full; those that end in "/" or "_" are prefixes.
    static const std::regex MAIN_NAME(R"re((bg|buttons|imgs|misc|mc|dups|__dbTextures)/.*[^/_])re");
    // Names that a request already ties to a library are checked there by the test above. Left in,
    // a picture of another library with a path such as "imgs/..." would be demanded of the main
    // one.
    std::set<std::string> askedOfOthers;
    for (const Request& request : requests())
        askedOfOthers.insert(request.name);
    const Holdings& main = holdings("Main");
    std::map<std::string, std::string> named;
    for (const test::scan::SourceFile& file : sources) {
        for (const std::string& literal : test::scan::literalsIn(file.code)) {
            // The whole literal must match: "imgs/a.png" is checked, "imgs/a_" is not. `emplace`
            // keeps the first file that has the name, so a name used in many places is reported
            // once.
            if (std::regex_match(literal, MAIN_NAME) && !askedOfOthers.contains(literal))
                named.emplace(literal, file.path);
        }
    }
    ASSERT_FALSE(named.empty());
    std::vector<std::string> missing;
    for (const auto& [name, where] : named) {
        // A bare literal does not tell which kind it names, so either one will do.
        if (!main.pictures.contains(name) && !main.armatures.contains(name))
            missing.push_back(name + " (" + where + ")");
    }
    EXPECT_THAT(missing, IsEmpty()) << "of " << named.size() << " names";
}

TEST_F(AssetNames, EveryIconOfTheStatisticsRowsIsInTheMainLibrary)
{
    // The rows show "imgs/" + icon + ".png"; the icon is an argument of their constructors.
    const std::pair<std::string_view, std::size_t> ROWS[] = {
        {"CardStatsItem", 1}, {"PlayerStatsItem", 1}, {"PlayerCountStatsItem", 1}};
    const Holdings& main = holdings("Main");
    std::vector<std::string> missing;
    int icons = 0;
    for (const auto& [row, place] : ROWS) {
        for (const test::scan::Call& call : test::scan::findCalls(sources, row)) {
            // A call with too few arguments, or with an icon that is not a plain literal, gives
            // nothing to check and is not counted.
            const auto icon = place < call.arguments.size() ? test::scan::literal(call.arguments[place]) : std::nullopt;
            if (!icon)
                continue;
            ++icons;
            if (!main.pictures.contains("imgs/" + *icon + ".png"))
                missing.push_back(*icon + " (" + call.where() + ")");
        }
    }
    // Guards against an empty pass: if the rows were renamed, no call would be found and `missing`
    // would be empty too.
    EXPECT_GT(icons, 0);
    EXPECT_THAT(missing, IsEmpty()) << "of " << icons << " icons";
}

TEST(SoundNames, EverySoundThatTheCodePlaysByNameIsInTheSoundTable)
{
    std::set<int> ids;
    const Value sounds = dataTable("sound.json");
    for (const Value& sound : sounds.items())
        ids.insert(sound["id"].toInt());
    const std::string constants = test::readFile(test::sourceFolder() / "src/game/audio/AudioConstants.h");
    // Matches only a decimal number written directly after the name; a constant set by an
    // expression or with a minus sign is not seen.
    static const std::regex CONSTANT(R"re(constexpr int (\w+) = (\d+);)re");
    std::vector<std::string> missing;
    int named = 0;
    // `named` is counted in the loop header, so it includes the sounds that are missing.
    for (auto match = std::sregex_iterator(constants.begin(), constants.end(), CONSTANT);
         match != std::sregex_iterator(); ++match, ++named) {
        if (!ids.contains(std::stoi((*match)[2].str())))
            missing.push_back((*match)[1].str());
    }
    EXPECT_GT(named, 0);
    EXPECT_THAT(missing, IsEmpty());
}

} // namespace
} // namespace mq::game
