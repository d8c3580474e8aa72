/*
 * Checks storage by its visible results: how outside names map into a folder, what a killed write
 * leaves behind, when queued file calls run and how named stores share values. The files are real
 * ones below the platform's own folders, and later steps read what earlier ones left there, so the
 * order within a test matters.
 */
#include "platform/runtime/Runtime.h"
#include "platform/storage/Files.h"
#include "platform/storage/LocalStore.h"

#include <gmock/gmock.h>

#include <csignal>
#include <sys/resource.h>

namespace mq::storage {

TEST(Storage, OutsideNamesStayInTheirFolder)
{
    EXPECT_EQ(resolveInside("/cache", "a/./b/../c"), Path("/cache/a/c"));
    EXPECT_EQ(resolveInside("/cache", "/etc/passwd"), Path("/cache/etc/passwd"));
    using namespace std::literals;
    // The sv suffix keeps the bytes after the embedded NUL. The names "a/.." and "" lead to the
    // folder itself, which is refused like a path outside it.
    for (const std::string_view name : {".."sv, "../x"sv, "a/../../x"sv, "/../x"sv, "a/.."sv, ""sv, "..\0/x"sv})
        EXPECT_EQ(resolveInside("/cache", name), std::nullopt) << name;
}

TEST(Storage, AProcessKilledWhileWritingLeavesTheOldFileWhole)
{
    const Path file = documentsFolder() / "deep" / "id";
    writeFile(file, asBytes("old"), WriteMode::ReplacePrivate);
    using std::filesystem::perms;
    EXPECT_EQ(std::filesystem::status(file).permissions(), perms::owner_read | perms::owner_write);

    // The size limit cuts the write at 1000 of its 2000 bytes, and SIGKILL leaves no chance to
    // clean up. EXPECT_EXIT runs this in a child process, so the limit and the signal handler do
    // not reach the other tests.
    const auto dieHalfWay = [&] {
        const rlimit limit{1000, 1000};
        setrlimit(RLIMIT_FSIZE, &limit);
        std::signal(SIGXFSZ, [](int) { std::raise(SIGKILL); });
        writeFile(file, Bytes(2000, 'n'));
    };
    EXPECT_EXIT(dieHalfWay(), testing::KilledBySignal(SIGKILL), "");
    EXPECT_EQ(readFile(file), toBytes("old"));
}

TEST(Storage, AsynchronousCallsRunLaterAndInOrder)
{
    const Path file = storageFolder() / "notes";
    std::vector<std::string> results;
    const Handler<FileResult&> record =
        unowned([&](FileResult& result) { results.emplace_back(result.error ? "error" : asText(result.content)); });
    readFileAsync(file, record);
    writeFileAsync(file, toBytes("a"), WriteMode::Replace, record);
    writeFileAsync(file, toBytes("b"), WriteMode::Append, record);
    // The parent of this path is a plain file, so the write fails, yet the read queued after it
    // still runs.
    writeFileAsync(file / "below a file", {}, WriteMode::Replace, record);
    readFileAsync(file, record);
    EXPECT_FALSE(fileExists(file));
    runtime::runFrame();
    EXPECT_THAT(results, testing::ElementsAre("error", "", "", "error", "ab"));
}

TEST(Storage, LocalStoresKeepValuesByNameAndSurviveDamage)
{
    LocalStore("game/config").set("enabled", true);
    LocalStore("game/config").set("count", 3);
    EXPECT_EQ(LocalStore("game/config").get("enabled"), Value(true));
    EXPECT_TRUE(LocalStore("game/userData").get("enabled").isAbsent());

    // The slash in the store's name is %2F in its file name. Cut-off JSON counts as having no
    // values, so count is absent rather than 3.
    writeFile(storageFolder() / "stores" / "game%2Fconfig.json", asBytes("{\"count\":"));
    EXPECT_TRUE(LocalStore("game/config").get("count").isAbsent());
}

} // namespace mq::storage
