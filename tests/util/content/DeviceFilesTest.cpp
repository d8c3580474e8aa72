/*
 * Checks how data is kept on the device: a queue that limits how many items run at once, a saver
 * that writes files later and in order, and named data that falls back to a second place when the
 * documents folder cannot be written. The steps of each test build on the files or items left by
 * the steps before.
 */
#include "util/ExternalData.h"
#include "util/content/cache/CacheSaver.h"
#include "util/log/LoggerImplementator.h"

#include <gmock/gmock.h>

namespace mq {

using testing::ElementsAre;

TEST(LimitedQueue, RunsNoMoreThanItsLimitAndFillsItAfterAPause)
{
    std::vector<int> started;
    LimitedQueue<int> queue(2, unowned([&](int item) { started.push_back(item); }));
    for (const int item : {1, 2, 3, 4, 5})
        queue.push(item);
    EXPECT_THAT(started, ElementsAre(1, 2));
    queue.onItemComplete();
    EXPECT_THAT(started, ElementsAre(1, 2, 3));
    queue.setPause(true);
    // Completions still free their places during a pause but start nothing. Both places are free
    // by the end of it, so 4 and 5 start together.
    queue.onItemComplete();
    queue.onItemComplete();
    EXPECT_EQ(started.size(), 3u);
    queue.setPause(false);
    EXPECT_THAT(started, ElementsAre(1, 2, 3, 4, 5));
}

TEST(CacheSaver, WritesInOrderAndGoesOnAfterAFailure)
{
    const storage::Path file = storage::storageFolder() / "new" / "copy";
    std::vector<std::string> failures;
    CacheSaver& saver = CacheSaver::instance();
    saver.onError.addHandler(unowned([&](const std::string& path) { failures.push_back(path); }));
    saver.save("older and longer", file);
    // A path below a regular file cannot be created. This save fails because the one before it has
    // already made that file, and the saves after it must still be done.
    saver.save("lost", file / "below a file");
    saver.save(Bytes{'a'}, file);
    // The true appends, so the file ends as "a" followed by "б", with nothing left of the longer
    // first text.
    saver.save("б", file, true);
    const storage::Path digested = storage::storageFolder() / "new" / "digested";
    saver.saveWithDigest(create<Bytes>(toBytes("abc")), digested, digested.string() + ".sha256");
    // Saving only queues the work; the disk is untouched until the loop runs.
    EXPECT_FALSE(storage::fileExists(file));
    runtime::runFor(500);
    EXPECT_EQ(storage::readFile(file), toBytes("aб"));
    EXPECT_EQ(storage::readFile(digested), toBytes("abc"));
    EXPECT_EQ(storage::readFile(digested.string() + ".sha256"),
              toBytes("ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"));
    EXPECT_THAT(failures, ElementsAre((file / "below a file").string()));
}

TEST(ExternalData, FallsBackOnStorageAndMovesOverOnceItCan)
{
    const storage::Path document = storage::documentsFolder() / "Game/id";
    EXPECT_EQ(ExternalData::readUTFBytes("Game/id"), std::nullopt);

    // A plain file where the folder belongs makes every write below it fail.
    storage::writeFile(storage::documentsFolder(), asBytes("a file in the folder's place"));
    ExternalData::writeUTFBytes("Game/id", "42");
    EXPECT_THAT(LoggerImplementator::instance()->getLastNoteReport(),
                testing::HasSubstr("Failed to save file " + document.string()));
    EXPECT_TRUE(ExternalData::fileExists("Game/id"));

    storage::deleteFile(storage::documentsFolder());
    // With the obstacle gone, this read also moves the value into the documents folder, so it must
    // come before the check of that file.
    EXPECT_EQ(ExternalData::readUTFBytes("Game/id"), "42");
    EXPECT_EQ(storage::readFile(document), toBytes("42"));
    EXPECT_EQ(std::filesystem::status(document).permissions(), std::filesystem::perms(0600));

    ExternalData::writeUTFBytes("Game/id", "");
    // An empty value is still a value, unlike the nullopt of a file that does not exist.
    EXPECT_EQ(ExternalData::readUTFBytes("Game/id"), "");
    ExternalData::deleteFile("Game/id");
    EXPECT_FALSE(ExternalData::fileExists("Game/id"));
}

} // namespace mq
