/*
 * Drives the content loader against a local HTTP peer and checks its caching, retries, queues,
 * withdrawals and type errors, along with URL building and one-shot loads. The fixture serves one
 * small picture and one zipped library, and its callbacks append each outcome to a shared list of
 * strings. Loads from the peer are answered while runtime::runFor runs, so a test asks first, runs
 * for a while and then compares the outcomes and the number of requests. Cached answers arrive
 * inside the load call itself, without running anything.
 */
#include "app/AppSYS.h"
#include "platform/codec/Zip.h"
#include "platform/net/PeerWait.h"
#include "platform/vector/Bitmap.h"
#include "platform/vector/MovieClip.h"
#include "tests/support/LoopbackPeer.h"
#include "tests/support/UncaughtErrors.h"
#include "util/content/ContentURLBuilder.h"
#include "util/content/LoadUtil.h"
#include "util/content/clip/ClipLibObject.h"
#include "util/content/loader/ContentLoaderImplementator.h"
#include "util/log/LoggerImplementator.h"

#include <gmock/gmock.h>

namespace mq {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class ContentLoader : public testing::Test {
protected:
    ContentLoader()
    {
        net::PeerWait::patience = std::chrono::milliseconds(30);
        ContentURLBuilder::baseURL = peer.url("/");
        const Bytes png = gpu::BitmapData(3, 2, 0xFF112233).toPng();
        // The picture is 3 wide and its second use stands at x = 5, which makes "Logo" 8 wide. The
        // archive holds no none.png, so that "Broken" is defined but has no picture to show.
        const Bytes table = toBytes(R"({"root":"Spark","definitions":{
            "Spark":{"kind":"clip","pictures":[{"file":"a.png"},{"file":"a.png","x":5}]},
            "Logo":{"kind":"sprite","pictures":[{"file":"a.png"},{"file":"a.png","x":5}]},
            "Ok":{"kind":"button","pictures":[{"file":"a.png"}]},
            "Moon":{"kind":"bitmap","file":"a.png"}, "Broken":{"kind":"bitmap","file":"none.png"}}})");
        peer.files["/picture"] = asText(png);
        peer.files["/library"] = asText(codec::writeZip({{"library.json", table}, {"a.png", png}}));
    }

    /// The outcome is recorded as the label, with the error's message when there is one.
    template <class T> IContentLoader::Callback<T> record(std::string label)
    {
        // Content leaves the bare label. A failure adds the error's message, or "nothing" when the
        // load was made without passError and the callback got no error.
        return unowned([this, label](const Ref<T>& content, const std::optional<ErrorProxy>& error) {
            results.push_back(content ? label : label + ": " + (error ? error->getMessage() : "nothing"));
        });
    }

    // The URL doubles as the label. The result is the id that revokeLoading takes, or 0 when the
    // call needed no load.
    int loadBitmap(const std::string& url, const Ref<ContentLoaderCache>& through = {})
    {
        return loader.loadBitmap(url, record<vec::Bitmap>(url), through, {.passError = true});
    }

    std::string logText() const { return LoggerImplementator::instance()->getLogReport(); }

    test::HttpPeer peer;
    ContentLoaderImplementator loader{create<DefaultURLLoadProcessFactory>()};
    Ref<ContentLoaderCache> cache = create<ContentLoaderCache>();
    std::vector<std::string> results;
};

TEST(ContentURL, RulesComeBeforeTheBase)
{
    ContentURLBuilder::baseURL = "https://static/";
    // Without a matching rule the base goes in front of anything, even a complete address.
    EXPECT_EQ(ContentURLBuilder::getAbsoluteURL("http://a/b"), "https://static/http://a/b");
    ContentURLBuilder::items = {{ContentURLBuilderItem::NO_CHANGE}, {ContentURLBuilderItem::DIRECT_HTTP}};
    EXPECT_EQ(ContentURLBuilder::getAbsoluteURL("http://a/b"), "http://a/b");
    EXPECT_EQ(ContentURLBuilder::getAbsoluteURL("noChange:x"), "x");
    // The prefix counts only with something after it; alone it is treated as an ordinary relative
    // address.
    EXPECT_EQ(ContentURLBuilder::getAbsoluteURL("noChange:"), "https://static/noChange:");
}

TEST_F(ContentLoader, CachesShareOneLoadAndAnswerAtOnce)
{
    const auto other = create<ContentLoaderCache>();
    loader.loadSprite("picture", record<vec::Sprite>("sprite"), {}, {.passError = true});
    runtime::runFor(50);
    // Taking the list out empties it, so the next expectation sees only later outcomes.
    EXPECT_THAT(std::exchange(results, {}), ElementsAre("sprite: Content type is wrong"));

    EXPECT_NE(loadBitmap("picture", cache), 0);
    loader.loadDisplayObject("picture", record<vec::DisplayObject>("without cache"));
    loadBitmap("picture", other);
    runtime::runFor(50);
    EXPECT_THAT(std::exchange(results, {}), ElementsAre("picture", "picture", "without cache"));
    // One request for the failed sprite, one shared by the two loads that go through caches, and
    // one for the load without a cache.
    EXPECT_EQ(peer.requests.size(), 3u);

    std::vector<Ref<vec::Bitmap>> bitmaps;
    // The second cache is made of an empty one and the one that holds the picture, so the lookup
    // has to go past the first miss. Nothing runs between these calls and the reading of the
    // bitmaps, hence both answers must come inside the call.
    for (const auto& through : {other, create<ContentLoaderCache>(std::vector{create<ContentLoaderCache>(), cache})})
        EXPECT_EQ(
            loader.loadBitmap("picture", unowned([&](const Ref<vec::Bitmap>& b) { bitmaps.push_back(b); }), through),
            0);
    // Each caller gets a bitmap of its own, free to be placed anywhere, over the same pixels.
    EXPECT_NE(bitmaps.at(0), bitmaps.at(1));
    EXPECT_EQ(bitmaps[0]->bitmapData(), bitmaps[1]->bitmapData());
    // The type is checked for cached content too, with a message that differs from the one for
    // fresh content.
    loader.loadSprite("picture", record<vec::Sprite>("sprite"), cache, {.passError = true});
    EXPECT_EQ(loadBitmap(""), 0);
    EXPECT_THAT(results, ElementsAre("sprite: Cached data type is wrong", ": URL is not defined"));
}

TEST_F(ContentLoader, ALoadHasFourAttemptsAndItsFailureIsCached)
{
    // The picture is sent only while the request count stands at 4: "flaky" fails three times and
    // succeeds on its last attempt, and "broken" uses up requests 5 to 8 without ever getting it.
    peer.script = unowned([&](const test::HttpPeer::Request& request) {
        peer.answer(request, peer.requests.size() == 4 ? peer.files["/picture"] : "not a picture");
    });
    loadBitmap("flaky");
    runtime::runFor(50);
    loader.loadBitmap("broken", record<vec::Bitmap>("broken"), cache);
    runtime::runFor(50);
    EXPECT_THAT(results, ElementsAre("flaky", "broken: nothing"));
    // The failure is answered from the cache: the id is 0 and no ninth request is made. What the
    // callback throws ends in the log and does not reach the caller.
    EXPECT_EQ(loader.loadBitmap("broken", [] { throw Error("unprepared"); }, cache), 0);
    EXPECT_EQ(peer.requests.size(), 8u);
    EXPECT_THAT(logText(), HasSubstr("CausedError: Error: unprepared"));
}

TEST_F(ContentLoader, TenLoadAtOnceAndNewRequestsOvertakeDemotedOnes)
{
    // A peer that answers nothing keeps every started load open, so the slots stay taken until a
    // load is withdrawn.
    peer.script = [] {};
    int changes = 0;
    loader.onChange.addHandler(unowned([&] { ++changes; }));
    std::vector<int> ids;
    // Loads 0 to 9 take the ten slots; 10, 11 and 12 wait in the primary queue.
    for (int i = 0; i < 13; ++i)
        ids.push_back(loadBitmap(std::to_string(i)));
    // Demotes the three waiting loads to the secondary queue, which leaves "urgent" alone in the
    // primary one.
    loader.resetPrimaryQueue();
    loadBitmap("urgent");
    loader.revokeLoading(ids[11]);
    // 13 loads, the reset, the urgent load and the withdrawal: 13 + 1 + 1 + 1 = 16.
    EXPECT_EQ(changes, 16);
    EXPECT_THAT((std::array{loader.activeLoadingCount(), loader.primaryQueueLength(), loader.secondaryQueueLength()}),
                ElementsAre(10, 1, 2));

    runtime::runFor(50);
    // Each withdrawal frees one slot. The primary queue is served first, then the secondary one in
    // its old order, without the withdrawn 11.
    for (const int i : {0, 1, 2}) {
        loader.revokeLoading(ids[i]);
        runtime::runFor(50);
    }
    ASSERT_EQ(peer.requests.size(), 13u);
    EXPECT_THAT((std::array{peer.requests[10].target, peer.requests[11].target, peer.requests[12].target}),
                ElementsAre("/urgent", "/10", "/12"));
    EXPECT_THAT(results, IsEmpty());
}

TEST_F(ContentLoader, AWithdrawnRequestHandsItsLoadToOneOfTheSameContext)
{
    // Holds answers back for half a second, which leaves time to withdraw loads that are still
    // under way.
    AppSYS::slowdownDelay = 500;
    const int first = loadBitmap("picture");
    const int second = loadBitmap("picture");
    std::vector<double> progress;
    loader.loadBitmap("picture", record<vec::Bitmap>("insecure"), {},
                      {.insecure = true, .progressCallback = unowned([&](double done) { progress.push_back(done); })});
    runtime::runFor(100);
    // The second load takes over the one under way, so the count of requests stays at 1.
    loader.revokeLoading(first);
    runtime::runFor(100);
    EXPECT_EQ(peer.requests.size(), 1u);
    // The insecure load is of another context and cannot take this one over, so it makes its own
    // request, about 200 ms into the test. With the delay of 500 ms it is still unanswered at 650
    // ms and done by 750 ms.
    loader.revokeLoading(second);
    runtime::runFor(450);
    EXPECT_EQ(peer.requests.size(), 2u);
    EXPECT_THAT(results, IsEmpty());
    runtime::runFor(100);
    EXPECT_THAT(results, ElementsAre("insecure"));
    EXPECT_THAT(progress, ElementsAre(1));
    EXPECT_EQ(loader.activeLoadingCount(), 0);
}

TEST_F(ContentLoader, ACallbackThatThrowsDoesNotStopTheLoader)
{
    // The throw must surface as an uncaught error while the next load of the same picture still
    // completes.
    loader.loadBitmap("picture", [] { throw Error("from the callback"); });
    loadBitmap("picture");
    runtime::runFor(50);
    loader.loadMC("library", record<vec::MovieClip>("clip"), cache);
    runtime::runFor(50);
    // Nothing runs after this call, so its outcome is in the list only because the cache answers
    // at once.
    loader.loadMC("library", record<vec::MovieClip>("cached clip"), cache);
    EXPECT_THAT(test::takeUncaughtErrors(), ElementsAre("from the callback"));
    EXPECT_THAT(results, ElementsAre("picture", "clip", "cached clip"));
}

TEST_F(ContentLoader, RawBytesNeedTheAdvancedFactory)
{
    // The default factory refuses raw bytes by throwing from the call itself, not through a
    // callback.
    EXPECT_THROW(loader.loadExternalAssetLibrary("picture"), Error);
    loader.setLoadProcessFactory(create<AdvancedURLLoadProcessFactory>());
    Ref<const Bytes> bytes;
    loader.loadExternalAssetLibrary("picture", unowned([&](const Ref<const Bytes>& loaded) { bytes = loaded; }));
    // With the advanced factory the same address no longer passes as a bitmap and ends in a type
    // error.
    loadBitmap("picture");
    runtime::runFor(50);
    EXPECT_EQ(asText(*bytes), peer.files["/picture"]);
    EXPECT_THAT(results, ElementsAre("picture: Content type is wrong"));
}

TEST_F(ContentLoader, AClipLibraryInstantiatesItsDefinitionsByKind)
{
    Ref<ClipLibObject> library;
    loader.loadClipLib("library", unowned([&](const Ref<ClipLibObject>& loaded) { library = loaded; }));
    runtime::runFor(50);
    EXPECT_EQ(library->sourceURL(), peer.url("/library"));
    EXPECT_EQ(library->createSprite("Logo")->width(), 8);
    // In a clip the pictures are successive frames, two here, while the sprite "Logo" shows them
    // side by side.
    EXPECT_EQ(library->createMC("Spark")->totalFrames(), 2);
    // Without a name the library's root is made, which is the clip "Spark".
    EXPECT_TRUE(library->createDisplayObject().is<vec::MovieClip>());
    EXPECT_TRUE(library->createDisplayObject("Ok").as<vec::Sprite>()->buttonMode());
    EXPECT_EQ(library->createDisplayObject("Moon").as<vec::Bitmap>()->bitmapData(), library->getBitmapData("Moon"));
    // Passing false yields a bitmap data object other than the shared one.
    EXPECT_NE(library->getBitmapData("Moon", false), library->getBitmapData("Moon"));
    // A definition of another kind and an unknown display object both give null quietly, as the
    // empty log below confirms.
    EXPECT_FALSE(library->createMC("Logo"));
    EXPECT_FALSE(library->createDisplayObject("Unknown"));
    EXPECT_EQ(logText(), "");

    // Asking for a sprite or a bitmap by a name that cannot be made also gives null, but leaves
    // that name in the log.
    EXPECT_FALSE(library->createSprite("Unknown"));
    EXPECT_FALSE(library->createBitmap("Broken"));
    EXPECT_THAT(logText(), testing::AllOf(HasSubstr("LinkageName: Unknown"), HasSubstr("LinkageName: Broken")));
}

TEST_F(ContentLoader, OneShotLoadsReportSuccessAndNeverRetry)
{
    peer.files["/xml"] = "<news/>";
    const auto onXml = unowned(
        [&](bool success, const codec::XmlElement& root) { results.push_back(success ? root.name : "no XML"); });
    LoadUtil::loadXML(peer.url("/xml"), onXml);
    LoadUtil::loadXML(peer.url("/picture"), onXml);
    // A failed text load calls both callbacks, the error's message and the false success, so four
    // loads leave five outcomes.
    LoadUtil::loadText(peer.url("/none"),
                       unowned([&](bool success) { results.push_back(success ? "text" : "no text"); }),
                       unowned([&](const std::string& message) { results.push_back(message.substr(0, 15)); }));
    LoadUtil::loadClip(peer.url("/library"), unowned([&](bool, const Ref<DisplayLoader>& loaded) {
                           results.push_back(loaded->content().as<vec::MovieClip>()->isPlaying() ? "playing"
                                                                                                 : "stopped");
                       }));
    runtime::runFor(50);
    // The loads overlap and may finish in any order. Four requests for four loads show that the
    // failed ones were not repeated.
    EXPECT_THAT(results, testing::UnorderedElementsAre("news", "no XML", "HTTP status 404", "no text", "stopped"));
    EXPECT_EQ(peer.requests.size(), 4u);
}

} // namespace mq
