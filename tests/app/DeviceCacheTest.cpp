/*
 * Exercises the on-device content cache end to end: fetches run through the real file classes
 * against local HTTP and TLS peers, and the cache folder on disk is then read back. Each test
 * seeds copies, peer answers or settings, fetches, and compares one string holding the result
 * method and the content. Log text and request counts show which path was taken where the content
 * alone would not. Assets are stored as plain bytes with a digest beside them, while libraries and
 * launch parameters are stored enciphered unless that is switched off.
 */
#include "app/sapi/BinaryFile.h"
#include "app/sapi/DeviceSAPI.h"
#include "app/sapi/LibraryFile.h"
#include "app/sapi/StartVarsFile.h"
#include "platform/codec/Digest.h"
#include "platform/codec/Rc4.h"
#include "platform/storage/Files.h"
#include "root/LaunchConfig.h"
#include "tests/sapi/ServerApiFixture.h"
#include "tests/support/TlsPeer.h"
#include "util/content/ContentURLBuilder.h"
#include "util/content/cache/CachedFileDebugger.h"

namespace mq::app {

using testing::ElementsAre;
using testing::HasSubstr;

// Names passed to the helpers are relative to ic_cache, so an asset fetched as "fit" is seeded and
// read back as "assets/fit".
class DeviceCache : public test::ServerApiFixture {
protected:
    DeviceCache()
    {
        // The peer is a member of this class, so it is already listening-side state that can give
        // its URL here. Because of this base, asset "cut" is requested as /static/cut, which is
        // the key the tests must use in files.files.
        ContentURLBuilder::baseURL = files.url("/static/");
        runtime::settings().packageFolder = runtime::settings().home / "package";
        runtime::settings().cacheKeyPart = "key";
    }

    static storage::Path copyOf(const std::string& name) { return storage::storageFolder() / "ic_cache" / name; }
    static void store(const std::string& name, std::string_view content)
    {
        storage::writeFile(copyOf(name), asBytes(content));
    }
    /// As the game keeps its downloads: with their digests beside them.
    static void keep(const std::string& name, std::string_view content)
    {
        store(name, content);
        store(name + ".sha256", codec::sha256Hex(asBytes(content)));
    }
    static std::string stored(const std::string& name) { return std::string(asText(storage::readFile(copyOf(name)))); }
    // RC4 is its own inverse, so this both enciphers a copy to be seeded and deciphers one read
    // back. The key depends on the file's name: lib/ru/card uses "keyic_cache/lib/ru/card". Its
    // first three letters repeat the cacheKeyPart set in the constructor, so the two must change
    // together.
    static std::string cipher(const std::string& name, std::string_view content)
    {
        return std::string(asText(codec::rc4(asBytes("keyic_cache/" + name), asBytes(content))));
    }

    /// "METHOD content", once the copies have been written.
    template <class Fetch> static std::string outcomeOf(Fetch fetch)
    {
        std::string outcome;
        // Results are appended rather than assigned, so a handler called twice would show up as
        // two joined texts and fail the comparison. Content without bytes is printed as JSON,
        // which is why a failed fetch reads "METHOD_FAILURE null".
        fetch(unowned([&](const ContentResult& result) {
            const CachedContent& content = result.content;
            outcome += fmt::format("{} {}", result.method,
                                   content.bytes ? std::string(asText(*content.bytes)) : toJson(content.data));
        }));
        // The handler writes to a local, so the fetch has to finish within this run; a result that
        // has not come by then leaves the outcome empty.
        runtime::runFor(300);
        return outcome;
    }

    static std::string fetchAsset(const std::string& url)
    {
        return outcomeOf([&](const ContentResultHandler& done) { create<BinaryFile>()->getContent(url, done); });
    }

    static std::string fetchStartVars()
    {
        return outcomeOf([](const ContentResultHandler& done) {
            // The ampersand in the first argument shows whether values are escaped when the
            // request address is built.
            create<StartVarsFile>("4&2", "viewer_id", "&meta=try.x")->getContent(done);
        });
    }

    test::HttpPeer files;
};

TEST_F(DeviceCache, AnAssetComesFromAFitCopyOrElseIsDownloadedAndStored)
{
    // The listed numbers are compared with content lengths: "old" fits 3, "ol" does not, and 99
    // can't match the 3 bytes of "new".
    CachedFile::checksum = parseJson(R"({"fit":3,"cut":3,"a/new":99})");
    keep("assets/fit", "old");
    keep("assets/cut", "ol");
    keep("assets/empty", "");
    keep("assets/unlisted", "any length");
    storage::writeFile(storage::applicationFolder() / "ic_cache/assets/shipped", asBytes("packaged"));
    for (const char* name : {"cut", "empty", "a/new"})
        files.files[fmt::format("/static/{}", name)] = "new";

    EXPECT_EQ(fetchAsset("fit"), "METHOD_CACHE old");
    EXPECT_EQ(fetchAsset("unlisted"), "METHOD_CACHE any length");
    EXPECT_EQ(fetchAsset("shipped"), "METHOD_CACHE packaged");
    // The first three fetches were served from disk alone, including the packaged file, which has
    // neither a listed length nor a digest.
    EXPECT_EQ(files.requests.size(), 0u);
    // A download whose length differs from the listed one, as with a/new, is still delivered and
    // stored; the mismatch is only logged.
    for (const std::string name : {"cut", "empty", "a/new"}) {
        EXPECT_EQ(fetchAsset(name), "METHOD_SERVER new");
        EXPECT_EQ(stored("assets/" + name), "new");
    }
    EXPECT_EQ(fetchAsset("missing"), "METHOD_FAILURE null");
    // Three downloads succeeded with one request each, so the missing file accounts for the other
    // two: it is asked for twice before the failure is reported.
    EXPECT_EQ(files.requests.size(), 5u);
    EXPECT_EQ(CachedFileDebugger::endedCount(), 7);
    // This URL was served at the start of the test; fetching it a second time throws.
    EXPECT_THROW(fetchAsset("fit"), Error);

    for (const char* entry :
         {"No checksum: unlisted", "Cached file checksum failed. Cached 2 checksum = 3 URL:cut",
          "Loaded data is empty.", "unxecpected. Downloaded: 3 expected: 99", "Failed to load resource missing"})
        EXPECT_THAT(logText(), HasSubstr(entry));
}

TEST_F(DeviceCache, ADownloadedAssetKeepsItsDigestAndACopyDamagedAtTheSameLengthIsDownloadedAgain)
{
    // SHA-256 of "fresh", worked out apart from the game.
    const std::string freshDigest = "d098ab5e44b9aabb755f76d806598f43573c662b35e4a2eab1e312ec9ad195e2";
    CachedFile::checksum = parseJson(R"({"new":5,"damaged":5,"old":3})");
    files.files["/static/new"] = "fresh";
    files.files["/static/damaged"] = "fresh";
    EXPECT_EQ(fetchAsset("new"), "METHOD_SERVER fresh");
    EXPECT_EQ(stored("assets/new.sha256"), freshDigest);

    // "xresh" has the listed length of 5, so the length check passes and only the digest can tell
    // it from "fresh".
    store("assets/damaged", "xresh");
    store("assets/damaged.sha256", freshDigest);
    EXPECT_EQ(fetchAsset("damaged"), "METHOD_SERVER fresh");
    EXPECT_EQ(stored("assets/damaged"), "fresh");
    EXPECT_THAT(logText(), HasSubstr("Cached file digest failed. URL:damaged"));

    // A copy that has no digest, stored before digests were kept or having lost it, can't be trusted.
    files.files["/static/old"] = "new";
    store("assets/old", "old");
    EXPECT_EQ(fetchAsset("old"), "METHOD_SERVER new");
    EXPECT_THAT(logText(), HasSubstr("Cached file has no digest. URL:old"));
    EXPECT_EQ(files.requests.size(), 3u);
}

TEST_F(DeviceCache, ADownloadOfMegabytesIsStoredWholeOnceTheGameHasLetGoOfIt)
{
    // Many transfer bites long, and with no run that a cut or a doubled piece would keep.
    std::string picture(2 * 1024 * 1024 + 5, '\0');
    for (std::size_t at = 0; at < picture.size(); ++at)
        picture[at] = static_cast<char>((at * 2654435761U) >> 11);
    files.files["/static/large"] = picture;

    // The fetch's own reader has long let go of the content when the copy is written.
    EXPECT_TRUE(fetchAsset("large") == "METHOD_SERVER " + picture);
    EXPECT_TRUE(stored("assets/large") == picture);
    EXPECT_EQ(stored("assets/large.sha256"), codec::sha256Hex(asBytes(picture)));
}

TEST_F(DeviceCache, AnAssetThatFailsWhileTheConnectionIsDownIsDownloadedAgainAfterTheReconnect)
{
    startAndCall();
    files.files["/static/art"] = "fresh";
    // Both peers stop listening before the hang-up, so neither a reconnect nor a download can
    // succeed until they are opened again below.
    socket.setListening(false);
    files.tcp.setListening(false);
    hangUp();
    runtime::runFor(100);

    std::string outcome;
    const auto assets = create<BinaryFile>();
    assets->getContent("art", unowned([&](const ContentResult& result) {
                           outcome = fmt::format("{} {}", result.method, asText(*result.content.bytes));
                       }));
    runtime::runFor(2000);
    // Still empty means that no failure was reported to the caller: the download is held back, not
    // given up.
    EXPECT_EQ(outcome, "");
    EXPECT_THAT(logText(), HasSubstr("Download waits for the connection: art"));

    socket.setListening(true);
    files.tcp.setListening(true);
    runtime::runFor(4000);
    EXPECT_EQ(outcome, "METHOD_SERVER fresh");
    EXPECT_EQ(stored("assets/art"), "fresh");
}

TEST_F(DeviceCache, AnAddressCannotLeaveTheCacheFolder)
{
    // With the assets folder in place, assets/../private resolves to ic_cache/private, the file
    // seeded next.
    store("assets/other", "makes the folder");
    store("private", "mine");
    files.files["/private"] = "theirs";
    EXPECT_EQ(fetchAsset("../private"), "METHOD_SERVER theirs");
    outcomeOf([](const ContentResultHandler& done) {
        // The language ".." aims at the same file by another route, lib/../private. The answer
        // does hold this library, so there is content that could be written.
        const Value libraries = parseJson(R"({"private":{}})");
        create<LibraryFile>(libraries, "..")->getLibContent({DataProxy(libraries)}, done);
    });
    EXPECT_EQ(stored("private"), "mine");
}

TEST_F(DeviceCache, LibrariesAreJoinedFromTheAnswerAndEncipheredCopies)
{
    // Three sources meet here: unit is in the answer, card has a readable copy, and the copy of
    // news doesn't decipher to JSON. The last becomes null without failing the rest, and the
    // mixture is reported as METHOD_MIXED.
    store("lib/ru/card", cipher("lib/ru/card", R"({"c":1})"));
    store("lib/ru/news", "written under another key");
    const std::string outcome = outcomeOf([](const ContentResultHandler& done) {
        create<LibraryFile>(parseJson(R"({"unit":1,"card":1,"news":1})"), "ru")
            ->getLibContent({DataProxy(parseJson(R"({"unit":{"u":2}})"))}, done);
    });
    EXPECT_EQ(outcome, R"(METHOD_MIXED {"unit":{"u":2},"card":{"c":1},"news":null})");
    EXPECT_EQ(stored("lib/ru/unit"), cipher("lib/ru/unit", R"({"u":2})"));
}

TEST_F(DeviceCache, LaunchParametersAreStoredWithTheirMark)
{
    net::PeerWait::patience = std::chrono::seconds(4);
    runtime::settings().trustedCertificate = runtime::settings().home / "peer.pem";
    test::TlsPeer web(runtime::settings().trustedCertificate);
    web.body = R"({"response":{"_game":{"social":{"tb_output":1},"game":{}}}})";
    // The port is known only once the peer exists, so the host is set after it.
    runtime::settings().webHost = fmt::format("127.0.0.1:{}", web.tcp.port());
    RootSYS::projectName = "kavra";
    RootSYS::platformCode = "and";

    // The content is taken from under "_game", tb_output is dropped from social, and the protocol
    // is added to game.
    EXPECT_EQ(fetchStartVars(), R"(METHOD_SERVER {"social":{},"game":{"protocol":"https:"}})");
    // The isCached mark is found only in the stored copy, not in the result delivered above, so a
    // later reader can tell the two apart.
    EXPECT_EQ(cipher("requests/flashvars", stored("requests/flashvars")),
              R"({"social":{},"game":{"protocol":"https:"},"isCached":true})");
    // The viewer's "4&2" is escaped to 4%262, while the last argument is appended as it stands,
    // with its own ampersand.
    EXPECT_EQ(StartVarsFile::startVarsRequest, "https://" + runtime::settings().webHost +
                                                   "/kavra-and/canvas/?tb_output=flashvars&viewer_id=4%262&meta=try.x");
}

TEST_F(DeviceCache, LaunchParametersFallBackOnTheCopy)
{
    // With enciphering off, the copy is read as plain JSON, so it can be seeded without cipher().
    LaunchConfig::instance().noEncrypt = true;
    files.tcp.setListening(false);
    runtime::settings().webHost = files.host();
    store("requests/flashvars", R"({"isCached":true})");
    EXPECT_EQ(fetchStartVars(), R"(METHOD_CACHE {"isCached":true})");
}

TEST_F(DeviceCache, TheDeviceVariantAnswersFromTheCacheWhileOffline)
{
    start<DeviceSAPI>();
    const Value filter = parseJson(R"({"filter":{"control":1}})");
    // The filter names only control, so "unasked" must be missing both from the first result and
    // from the one repeated offline.
    answers["lib"] = R"({"response":{"control":{"a":1},"unasked":2}})";
    push("lib", {}, filter);
    // The first answer has to arrive and be cached before the switch to offline, or the second
    // "lib" would have nothing to draw on.
    runtime::runFor(300);
    api.as<DeviceSAPI>()->setToOffline();
    push("other");
    push("lib", {}, filter);
    EXPECT_EQ(fetchAsset("missing"), "METHOD_FAILURE null");

    EXPECT_THAT(events, ElementsAre(R"(lib: {"control":{"a":1}})", "other: null", R"(lib: {"control":{"a":1}})"));
    // "lib" appears once although it was pushed twice, and "other" not at all: offline calls are
    // answered with the cached result or null and never reach the server.
    EXPECT_THAT(methodsCalled(), ElementsAre("ping", "lib"));
    EXPECT_EQ(files.requests.size(), 0u);
}

} // namespace mq::app
