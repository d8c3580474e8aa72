/*
 * Runs a library load against local files and a server whose answer the test releases by hand,
 * then compares the merged data. start() makes the manager send its request and begin the load;
 * serverAnswers() delivers the reply. The listed libraries are Recorders that write into the
 * fixture's loaded object, which then shows both the values and the order of loading.
 */
#include "game/manager/LibraryManager.h"

#include "app/AppSYS.h"
#include "game/manager/LocalLibLoader.h"
#include "platform/core/Json.h"
#include "platform/runtime/Runtime.h"
#include "platform/storage/Files.h"
#include "sapi/IBaseSAPI.h"
#include "tests/support/Logged.h"

#include <gmock/gmock.h>

namespace mq::game {
namespace {

/// Holds the one request it gets, so that the test decides when the answer comes.
struct HeldServer : sapi::IBaseSAPI {
    void pushRequest(const sapi::SAPIRequest& request, const sapi::SAPICallback& callback,
                     const std::optional<sapi::SAPIOptions>& options) override
    {
        EXPECT_EQ(request.method, "lib");
        EXPECT_FALSE(options.value().logContentIsReportable);
        filter = request.params()["filter"];
        // serverAnswers() calls this, so start() has to come first.
        answer = callback;
    }
    MOCK_METHOD(std::int64_t, currentTimeInSec, (), (override));
    MOCK_METHOD(double, currentTimeInMS, (), (override));
    MOCK_METHOD(sapi::ServerTime&, time, (), (override));
    MOCK_METHOD(sapi::ISocketAPI&, socket, (), (override));
    MOCK_METHOD(bool, isOffline, (), (const, override));

    Value filter;
    sapi::SAPICallback answer;
};

/// Writes what it is loaded with into a shared object.
struct Recorder : ILibrary {
    Recorder(std::string libraryKey, Value record) : key(std::move(libraryKey)), loaded(std::move(record)) {}
    const std::string& name() const override { return key; }
    // The Value is a handle, so the fixture sees the key too, and the order of the keys is the
    // order of loading.
    void load(const DataProxy& data) override { loaded.set(key, data.value()); }

    std::string key;
    Value loaded;
};

class LibraryLoading : public testing::Test {
protected:
    void SetUp() override
    {
        AppSYS::sapi = server;
        for (const char* key : {"control", "unit", "news"})
            list->addLibrary(create<Recorder>(key, loaded));
        storage::writeFile(folder / "lib/control", asBytes(R"({"client":{"a":2,"b":3}})"));
        storage::writeFile(folder / "lib/unit", asBytes("[7,8,9]"));
        storage::writeFile(folder / "lib/news", asBytes("[broken"));
    }

    void start()
    {
        manager->loadStaticLibs(list, unowned([this] { ++callbacks; }));
    }
    void serverAnswers()
    {
        server->answer({.data = DataProxy(parseJson(R"({"news":[5],"unit":[1,null],"control":{"client":{"a":1}}})"))});
    }

    // Members are built in the order of declaration, and manager needs folder for its loader.
    const storage::Path folder = storage::storageFolder();
    Ref<HeldServer> server = create<HeldServer>();
    Ref<BaseLibraryList> list = create<BaseLibraryList>();
    Ref<LibraryManager> manager = create<LibraryManager>(create<LocalLibLoader>(folder.string()));
    Value loaded = Value::object();
    int callbacks = 0;
};

TEST_F(LibraryLoading, ByDefaultOnlyTheServerIsAskedAndLibrariesLoadInListOrder)
{
    start();
    serverAnswers();
    EXPECT_EQ(callbacks, 1);
    // locale is requested although the test did not add it to the list.
    EXPECT_EQ(toJson(server->filter), R"({"locale":{},"control":{},"unit":{},"news":{}})");
    EXPECT_EQ(toJson(loaded), R"({"control":{"client":{"a":1}},"unit":[1,null],"news":[5]})");
}

TEST_F(LibraryLoading, LocalValuesFillTheGapsAndBadFilesAreLeftOut)
{
    manager->mergeParams.defaultMergeType = LibMergeParams::ADD_LOCAL_TO_REMOTE;
    start();
    serverAnswers();
    // The answer is here but the local files are not read yet, so the load is not finished.
    EXPECT_EQ(callbacks, 0);
    runtime::runFor(100);
    EXPECT_EQ(callbacks, 1);
    // In control the server's a = 1 stands and the missing b = 3 is added. In unit the null takes
    // the local 8 and the absent third place the local 9. The broken news file contributes
    // nothing.
    EXPECT_EQ(toJson(loaded), R"({"control":{"client":{"a":1,"b":3}},"unit":[1,8,9],"news":[5]})");
    EXPECT_EQ(test::loggedNotes("local library news").size(), 1u);
    // No file was written for this one, which is noted and does not stop the load either.
    EXPECT_EQ(test::loggedNotes("local library locale").size(), 1u);
}

TEST_F(LibraryLoading, LocalValuesCanWinOrStandAlone)
{
    manager->mergeParams.mergeTypeByLib = {{"control", LibMergeParams::ADD_REMOTE_TO_LOCAL},
                                           {"unit", LibMergeParams::LOCAL_ONLY}};
    start();
    runtime::runFor(100);
    EXPECT_EQ(callbacks, 0);
    serverAnswers();
    EXPECT_EQ(callbacks, 1);
    EXPECT_FALSE(server->filter.has("unit"));
    // Now the local a = 2 replaces 1, and unit ignores the server's [1,null] although the answer
    // contains it.
    EXPECT_EQ(toJson(loaded), R"({"control":{"client":{"a":2,"b":3}},"unit":[7,8,9],"news":[5]})");
}

} // namespace
} // namespace mq::game
