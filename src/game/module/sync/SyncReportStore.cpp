/*
 * Keeps a single report archive in a file of fixed name, where a new save replaces the old one,
 * and sends archives to the debug clipboard. The file's presence is the only record that a report
 * still waits for upload.
 */
#include "game/module/sync/SyncReportStore.h"

#include "game/GameSYS.h"
#include "game/papi/GamePAPI.h"
#include "platform/runtime/Runtime.h"
#include "sapi/tools/DebugClipboard.h"

#include <fmt/chrono.h>

#include <algorithm>

namespace mq::game {

namespace {

constexpr const char* DUMP_FILE = "Tamberlyn/lastDump.zip";

} // namespace

bool SyncReportStore::save(ByteView archive)
{
    // The platform only logs a failure to write.
    GameSYS::papi->saveFile(archive, DUMP_FILE);
    // Reading the file back is how a failed write is noticed: a missing file or different bytes
    // give false.
    const std::optional<Bytes> stored = GameSYS::papi->readFile(DUMP_FILE);
    return stored && std::ranges::equal(*stored, archive);
}

void SyncReportStore::upload(const Bytes& archive, const Handler<bool>& callback)
{
    // wallTime() is in milliseconds and time_t in seconds; the title shows the device's local
    // time.
    const std::tm now = fmt::localtime(static_cast<std::time_t>(runtime::wallTime() / 1000));
    GameSYS::clipboard()->sendBinary(archive, fmt::format("sync report {:%a %b %d %H:%M:%S %Y}", now), "zip", callback);
}

bool SyncReportStore::hasUnuploadedDump() const
{
    return GameSYS::papi->fileExists(DUMP_FILE);
}

void SyncReportStore::tryReuploadLastDump(const Handler<bool>& callback)
{
    const std::optional<Bytes> archive = GameSYS::papi->readFile(DUMP_FILE);
    if (!archive)
        return callback(false);

    // Deleted before the callback runs, and only on success, so a failed upload can be tried
    // again.
    upload(*archive, unowned([callback](bool isUploaded) {
        if (isUploaded)
            SyncReportStore().deleteLastDump();
        callback(isUploaded);
    }));
}

void SyncReportStore::deleteLastDump()
{
    GameSYS::papi->deleteFile(DUMP_FILE);
}

} // namespace mq::game
