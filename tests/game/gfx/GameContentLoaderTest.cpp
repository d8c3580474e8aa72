/*
 * Runs GameContentLoader against a loopback HTTP peer that serves one small PNG. The fixture
 * points the shared URL base and content loader at that peer, then the test requests the same
 * picture once as a bitmap and once as a sprite. Results come back through callbacks, so the
 * runtime has to run before they are checked.
 */
#include "game/gfx/GameContentLoader.h"

#include "platform/core/Numbers.h"
#include "platform/gpu/BitmapData.h"
#include "platform/net/PeerWait.h"
#include "platform/vector/Bitmap.h"
#include "tests/support/Logged.h"
#include "tests/support/LoopbackPeer.h"
#include "tests/support/Thrown.h"
#include "util/content/ContentURLBuilder.h"
#include "util/content/loader/ContentLoaderImplementator.h"
#include "util/content/loader/loadProcessFactory/URLLoadProcessFactories.h"

#include <gmock/gmock.h>

namespace mq::game {

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class GameContentLoaderTest : public testing::Test, public Object {
protected:
    GameContentLoaderTest()
    {
        net::PeerWait::patience = std::chrono::milliseconds(30);
        // The peer is a member, so it is already constructed when this body runs and can give its
        // address.
        ContentURLBuilder::baseURL = peer.url("/");
        peer.files["/picture"] = asText(gpu::BitmapData(3, 2, 0xFF112233).toPng());
        AppSYS::contentLoader = create<ContentLoaderImplementator>(create<DefaultURLLoadProcessFactory>());
    }

    test::HttpPeer peer;
    std::vector<std::string> delivered;
};

TEST_F(GameContentLoaderTest, HandsOverWhatLoadsAndLogsWhatDoesNot)
{
    const auto loader = create<GameContentLoader>();
    EXPECT_EQ(GameContentLoader::instance(), loader);

    loader->loadBitmap("picture", {this, [this](const Ref<vec::Bitmap>& bitmap) {
                                       delivered.push_back(std::to_string(trunc32(bitmap->width())));
                                   }});
    // A PNG is no sprite: this callback must stay silent, and the failure must show up as the
    // single logged error.
    loader->loadSprite("picture", {this, [this] { delivered.push_back("sprite"); }});
    runtime::runFor(100);
    EXPECT_THAT(delivered, ElementsAre("3"));

    const auto logged = test::loggedNotes("ERROR");
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_THAT(logged[0]->error().toString(),
                HasSubstr("Content type is wrong url: picture source: loadSprite\n stack: "));

    EXPECT_EQ(test::thrownBy([&] { loader->loadMC(""); }), "Incorrect url: null or empty!");
    EXPECT_TRUE(GameContentLoader::checkForEmbed("embed/fonts"));
    // Containing "embed" further along the path is not enough.
    EXPECT_FALSE(GameContentLoader::checkForEmbed("assets/embed"));
}

} // namespace

} // namespace mq::game
