// The two trees over the interface library's pictures: the names, and the accessors that fetch them.

#include "frameworks/gpu/ITextureProvider.h"
#include "game/gfx/TextureNames.h"
#include "game/gfx/Textures.h"
#include "tests/support/game/EveryTexture.h"

#include <gmock/gmock.h>

#include <set>

namespace mq::game {
namespace {

using testing::ElementsAre;

/// Remembers what it is asked for, and has nothing to give.
struct AskedProvider : display::ITextureProvider {
    std::string name() const override { return "asked"; }
    // Passes the accumulated names through unchanged, adding none of its own.
    std::vector<std::string> getNames(std::string_view, std::vector<std::string> result) const override
    {
        return result;
    }
    Ref<gpu::Texture> getTexture(const std::string& textureName) override
    {
        // Recorded before the null goes back, so the list keeps the order of requests, repeats
        // included.
        asked.push_back(textureName);
        return nullptr;
    }

    std::vector<std::string> asked;
};

TEST(TextureNames, AreTheLibrarysOwnSpellingsAndAllDifferent)
{
    const RootTextureFolder_name& names = GameSYS::textureNames();
    // The endings follow no rule that could be derived from the member names: some spellings have
    // no ".png", one has two dots, and the dbTextures folders gain leading underscores. Hence the
    // literal text for each.
    const std::pair<std::string_view, std::string_view> SPELLINGS[] = {
        {names.misc.eu32, "misc/eu32.png"},
        {names.buttons.btn_01a, "buttons/btn_01a.png"},
        {names.bg.topShade, "bg/topShade"},
        {names.bg.bg_txt_02, "bg/bg_txt_02"},
        {names.bg.bg_txt_03, "bg/bg_txt_03.png"},
        {names.bg.item_rem_chat_02, "bg/item_rem_chat_02..png"},
        {names.imgs.item_rem_chat_01, "imgs/item_rem_chat_01.png"},
        {names.imgs.ico_messages_01_, "imgs/ico_messages_01_.png"},
        {names.mc.pic.a0024, "mc/pic/a0024"},
        {names.dbTextures.dbTmpmc.clock_blue.Layer2_31, "__dbTextures/__dbTmpmc/clock_blue/Layer2_31"},
        {names.dbTextures.dbTmpmc.clock_red.Layer2_0, "__dbTextures/__dbTmpmc/clock_red/Layer2_0"},
    };
    for (const auto& [name, spelling] : SPELLINGS)
        EXPECT_EQ(name, spelling);

    std::vector<std::string> all;
// Expanded once per texture in the list; the ending is not needed here.
#define MQ_COLLECT(folder, member, ending) all.emplace_back(names.folder.member);
    MQ_EVERY_TEXTURE(MQ_COLLECT)
#undef MQ_COLLECT
    EXPECT_EQ(all.size(), 466U);
    // A set drops duplicates, so one repeated name among the 466 would leave 465 and fail.
    EXPECT_EQ(std::set(all.begin(), all.end()).size(), all.size());
}

TEST(Textures, EveryAccessorAsksItsProviderForItsFullNameOnEveryRead)
{
    RootTextureFolder textures;
    const auto first = create<AskedProvider>();
    textures.propagate(first);

// Checking the newest request right after each call ties it to that accessor. One that asked
// nothing would leave the previous name at the back, and the names all differ. The total
// afterwards catches an accessor that asks more than once.
#define MQ_EXPECT_ASKS_FOR_ITS_NAME(folder, member, ending)                                                            \
    textures.folder.member();                                                                                          \
    EXPECT_EQ(first->asked.back(), TEXTURE_NAMES.folder.member);
    MQ_EVERY_TEXTURE(MQ_EXPECT_ASKS_FOR_ITS_NAME)
#undef MQ_EXPECT_ASKS_FOR_ITS_NAME
    EXPECT_EQ(first->asked.size(), 466U);

    // Starts the count afresh, so the four reads below are all that the first provider holds from
    // here on.
    first->asked.clear();
    textures.bg.window_bg_01();
    // A second read of the same accessor must ask again, giving two equal entries.
    textures.bg.window_bg_01();
    textures.bg.item_rem_chat_01();
    // Same member name as in bg; only the folder prefix tells the two requests apart.
    textures.imgs.item_rem_chat_01();
    EXPECT_THAT(first->asked, ElementsAre("bg/window_bg_01.png", "bg/window_bg_01.png", "bg/item_rem_chat_01.png",
                                          "imgs/item_rem_chat_01.png"));

    const auto second = create<AskedProvider>();
    // Propagating again must replace the provider in nested folders too, so the first one stays at
    // its four requests.
    textures.propagate(second);
    textures.mc.pic.a0001();
    textures.dbTextures.dbTmpmc.clock_red.Layer2_0();
    EXPECT_THAT(second->asked, ElementsAre("mc/pic/a0001", "__dbTextures/__dbTmpmc/clock_red/Layer2_0"));
    EXPECT_THAT(first->asked, testing::SizeIs(4));
}

TEST(Textures, AFolderKnowsItsPathFromTheRoot)
{
    // No provider is propagated here: the paths are there from construction. The root's own
    // "_root_" does not appear in the paths of its children.
    const RootTextureFolder textures;
    EXPECT_EQ(textures.getCurrentPath(), "_root_");
    EXPECT_EQ(textures.bg.getCurrentPath(), "bg/");
    EXPECT_EQ(textures.mc.pic.getCurrentPath(), "mc/pic/");
    EXPECT_EQ(textures.dbTextures.dbTmpmc.getCurrentPath(), "__dbTextures/__dbTmpmc/");
    EXPECT_EQ(textures.dbTextures.dbTmpmc.clock_red.getCurrentPath(), "__dbTextures/__dbTmpmc/clock_red/");
}

} // namespace
} // namespace mq::game
