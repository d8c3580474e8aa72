/*
 * Checks which jobs the content build runs again and what the art stage packs into a library. The
 * pipeline tests run small jobs into a temporary folder, then look at the files written and at a
 * running count of builds. The art tests write an XML source, build it and read the resulting
 * bytes back with the skeletal reader, so writer and reader are checked together.
 */
#include "art/ArtStage.h"
#include "art/Canvas.h"
#include "pipeline/Files.h"
#include "pipeline/Pipeline.h"
#include "platform/skeletal/AssetFile.h"

#include <gmock/gmock.h>
#include <unistd.h>

namespace mq::builder {
namespace {

namespace fs = std::filesystem;

class ContentBuild : public testing::Test {
protected:
    // The folder's name varies only with the process id, so tests run in one process share it;
    // without this, one test's files would be there when the next starts.
    void TearDown() override { fs::remove_all(folder); }

    // The text is both the job's input and its output, so changing it makes the job stale. The
    // closure holds 'this', so a job must not outlive its test.
    Job job(const std::string& path, const std::string& text)
    {
        return {path, text, [=, this] {
                    ++builds;
                    return std::vector<Output>{{path, text}};
                }};
    }

    skeletal::AssetFile library(const std::string& body)
    {
        writeFile(folder / "art/a.xml", "<art><library file='a.mqal'>" + body + "</library></art>");
        // The library is the last output of the first job; writing a.xml anew on each call lets
        // one test build several in turn.
        const std::string bytes = artJobs(folder).at(0).build().back().bytes;
        return skeletal::readAssetFile(Bytes(bytes.begin(), bytes.end()), "a");
    }

    const fs::path folder = fs::temp_directory_path() / ("content-build-" + std::to_string(getpid()));
    const fs::path output = folder / "out";
    std::atomic<int> builds = 0;
};

// Counts x and y from the region's packed corner; they may lie outside the region, which is how
// repeated edges are read. The bytes are blue, green, red, alpha, so opaque red reads as
// 0xffff0000 on a little-endian machine.
std::uint32_t pixelOf(const skeletal::AtlasData& atlas, std::size_t region, int x, int y)
{
    const Canvas sheet = Canvas::fromPng(std::string(atlas.png.begin(), atlas.png.end()));
    const Canvas one = sheet.cropped({atlas.regions.at(region).x + x, atlas.regions.at(region).y + y, 1, 1});
    std::uint32_t pixel = 0;
    std::memcpy(&pixel, one.bytes().data(), sizeof pixel);
    return pixel;
}

TEST_F(ContentBuild, RebuildsOnlyWhatChangedOrWentMissing)
{
    runPipeline({job("a", "1"), job("b", "22"), job("package/c", "3")}, {output});
    // The values match the lengths of the texts: '22' gives 2. The file under package/ is not
    // listed.
    EXPECT_EQ(readFile(output / "package/checksum.json"), "{\n \"a\": 1,\n \"b\": 2\n}");

    // Three builds so far, and only b's text differs, so the count becomes 4. With its job gone,
    // package/c must go too.
    runPipeline({job("a", "1"), job("b", "333")}, {output});
    EXPECT_EQ(builds, 4);
    EXPECT_EQ(readFile(output / "b"), "333");
    EXPECT_FALSE(fs::exists(output / "package/c"));

    fs::remove(output / "a");
    runPipeline({job("a", "1"), job("b", "333")}, {output});
    EXPECT_EQ(builds, 5);
    // The jobs and files are as before, but the builder's name is not, so both run again: 5 + 2 =
    // 7.
    runPipeline({job("a", "1"), job("b", "333")}, {output, {}, "a newer builder"});
    EXPECT_EQ(builds, 7);
}

TEST_F(ContentBuild, BuildFoldersShareACache)
{
    runPipeline({job("x/a", "1")}, {output, folder / "cache"});
    // The second output folder is new, yet the count stays at 1 because the result comes from the
    // cache.
    runPipeline({job("x/a", "1")}, {folder / "other", folder / "cache"});
    EXPECT_EQ(builds, 1);
    EXPECT_EQ(readFile(folder / "other/x/a"), "1");
}

TEST_F(ContentBuild, LeavesAForeignFolderAlone)
{
    writeFile(output / "precious", "x");
    // The folder holds a file that no run put there, so the run must refuse before it clears
    // anything.
    EXPECT_THROW(runPipeline({}, {output}), std::runtime_error);
    EXPECT_TRUE(fs::exists(output / "precious"));
}

TEST_F(ContentBuild, AnIncludedFileCountsAsInput)
{
    writeFile(folder / "art/a.xml", "<art><include file='b.xml'/></art>");
    writeFile(folder / "art/b.xml", "<parts><let a='1'/></parts>");
    const auto before = artJobs(folder);
    // Only the included file changes; a.xml stays the same, so the difference must come through
    // the include.
    writeFile(folder / "art/b.xml", "<parts><let a='2'/></parts>");
    ASSERT_EQ(before.size(), 1u);
    EXPECT_NE(before[0].inputs, artJobs(folder)[0].inputs);
}

TEST_F(ContentBuild, PacksPicturesTrimmedSharedAndWithRepeatedEdges)
{
    const auto atlas = library(R"(
        <picture name="a" size="4"><rect width="4" height="4" fill="#ff0000"/></picture>
        <picture name="b" size="4"><rect width="4" height="4" fill="#ff0000"/></picture>
        <picture name="c" size="40 30" origin="center" trim="1">
          <outline color="#0000ff" width="2"><rect at="2 1" width="6" height="6" fill="#00ff00"/></outline>
        </picture>)")
                           .atlas;
    EXPECT_EQ(std::pair(atlas.regions[0].x, atlas.regions[0].y), std::pair(atlas.regions[1].x, atlas.regions[1].y));
    // One pixel left of the 4 by 4 region and one below it, still red: the edge is repeated
    // diagonally as well.
    EXPECT_EQ(pixelOf(atlas, 0, -1, 4), 0xffff0000);

    const auto& c = atlas.regions[2];
    // The origin is at 20, 15, so the rectangle starts at 22, 16. The outline takes 2 more on each
    // side and the trim margin 1, giving 19, 13 and a size of 6 + 2 * 3 = 12.
    EXPECT_THAT((std::array{c.trimLeft, c.trimTop, c.width, c.height, c.fullWidth, c.fullHeight}),
                testing::ElementsAre(19, 13, 12, 12, 40, 30));
    EXPECT_EQ(pixelOf(atlas, 2, 1, 6), 0xff0000ff);
    EXPECT_EQ(pixelOf(atlas, 2, 6, 6), 0xff00ff00);
}

TEST_F(ContentBuild, KeysBecomeFramesThatKeepWhatTheyLeaveOut)
{
    const std::string start = R"(<picture name="p" size="8" origin="2 3"/><armature name="a"><bone name="b" at="5 6"/>
                                 <animation name="go" duration="1" loop="1"><track bone="b">)";
    const std::string end = "</track></animation></armature>";
    const auto armature = library(start + R"(<key time=".25" show="p" scale="2"/><key time=".75" alpha=".5"/>)" + end)
                              .skeleton.armatures.at(0);

    using skeletal::Easing;
    using Look = skeletal::SlotFrame;
    EXPECT_EQ(armature.skin.slots[0].at(0).transform, (skeletal::Transform{-2, -3}));
    const auto& animation = armature.animations.at(0);
    EXPECT_EQ(animation.playTimes, 0);
    // Keys at .25 and .75 of one second give frames of 250, 500 and 250 ms. Nothing shows before
    // the first key, and the last frame keeps the picture that its key leaves out.
    EXPECT_THAT(animation.slotTimelines.at(0).frames,
                testing::ElementsAre(Look{250, -1, 1, Easing::Hold}, Look{500, 0, 1, Easing::Linear},
                                     Look{250, 0, 0.5, Easing::Linear}));
    // The second key names no scale, so the 2 of the first one stays, at the bone's own place.
    EXPECT_EQ(animation.boneTimelines.at(0).frames.at(2).global, (skeletal::Transform{5, 6, 0, 2, 2}));

    // A time past the duration, an unknown picture and an unknown easing.
    for (const char* wrong : {R"(<key time="2"/>)", R"(<key time="0" show="typo"/>)", R"(<key time="0" ease="typo"/>)"})
        EXPECT_ANY_THROW(library(start + wrong + end)) << wrong;
}

} // namespace
} // namespace mq::builder
