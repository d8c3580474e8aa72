/*
 * Follows a desync report from a running battle to the archive that the local server stores. One
 * test provokes the desync with an altered end state, another feeds a server's recording to the
 * debugger and makes the first upload fail, and the last checks that a rollback discards a
 * recorded end. The first two read the archive back from the server's state folder, and the dump
 * kept on the device links a failed upload to its retry.
 */
#include "game/GUI/windows/MessageBoxWindow.h"
#include "game/data/Server.h"
#include "game/model/LockStepManager.h"
#include "game/module/modeManagers/BattleModeManager.h"
#include "game/module/sync/SyncDebugPack.h"
#include "game/module/sync/SyncDebugger.h"
#include "game/module/sync/SyncReportStore.h"
#include "platform/codec/Amf3.h"
#include "platform/codec/Deflate.h"
#include "platform/codec/Zip.h"
#include "platform/core/Json.h"
#include "platform/storage/Files.h"
#include "sapi/SAPISettings.h"
#include "tests/journeys/BattleJourney.h"

namespace mq::test {
namespace {

using namespace game;
using testing::ElementsAre;

class SyncReport : public BattleJourney {
protected:
    void SetUp() override
    {
        startAsAdministrator();
        startRatedBattle();
    }

    // Takes the first archive it meets, and directory order is unspecified, so a test should have
    // uploaded just one. Throws when there is none.
    codec::ZipArchive uploadedReport() const
    {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(local->options.stateFolder)) {
            if (entry.path().extension() == ".zip")
                return codec::ZipArchive(storage::readFile(entry.path()));
        }
        throw Error("Nothing was uploaded");
    }
};

TEST_F(SyncReport, AnAdministratorReportsADesyncAndReturnsToTheMenus)
{
    // Kept to show at the end that reporting leaves this shared setting as it found it.
    const int timeout = sapi::SAPISettings::maxRequestTimeout;
    Value state = serversBattle()->match.stateRecord();
    // The rest of the record is the server's own, so this one impossible count is what makes the
    // two sides disagree.
    state.set("numSteps", -5);
    serverEvents().onBattleResult.send(Value::object({{"state", state}}));
    tapText("Зарепортить");
    waitUntil([] { return !BattleModeManager::instance; });

    const codec::ZipArchive report = uploadedReport();
    const std::vector<std::string> names = report.entryNames();
    const int states = codec::readAmf3(*report.read("config"))["localStatesCount"].toInt();
    ASSERT_GT(states, 1);
    // Three entries accompany the local states: with 4 states there are 7 entries, and the last
    // four start with z_localState3. The two assertions also guarantee the four entries that
    // last(4) requires.
    ASSERT_EQ(std::ssize(names), states + 3);
    EXPECT_THAT(std::span(names).last(4),
                ElementsAre("z_localState" + std::to_string(states - 1), "content", "log.txt", "config"));
    const auto top = SyncDebugPack::parse(codec::readAmf3(*report.read("content")));
    EXPECT_EQ(top.name, device.id);
    // The states are packs themselves, nested in the top one, so the first is parsed again to see
    // that it is not hollow.
    EXPECT_GT(SyncDebugPack::parse(top.states[0]).states.size(), 0u);
    EXPECT_FALSE(SyncReportStore().hasUnuploadedDump());
    EXPECT_EQ(sapi::SAPISettings::maxRequestTimeout, timeout);
}

TEST_F(SyncReport, AServersDumpIsSimulatedAgainAndKeptWhenItsUploadFails)
{
    const server::Match& match = serversBattle()->match;
    Value dump = match.recording();
    // The debugger is given the end state along with the recording, as a list of one.
    dump.set("result", Value::array({match.stateRecord()}));
    const Bytes answer = codec::deflateRaw(asBytes(toJson(Value::object({{"response", dump}}))));
    // The server cannot store anything where a file is in the way.
    const auto uploads = local->options.stateFolder / "uploads";
    std::filesystem::remove_all(uploads);
    storage::writeFile(uploads, {});

    std::string progress;
    bool isDone = false;
    allowError("Не получилось отправить данные");
    SyncDebugger debugger(create<LockStepManager>(false));
    // Each progress text replaces the one before, so the check below sees the last.
    debugger.SDPFromServer(answer, {this, [&](const std::string& text) { progress = text; }},
                           {this, [&] { isDone = true; }});
    waitUntil([&] { return isDone; });
    EXPECT_EQ(progress, "uploading failed; saved to device");
    ASSERT_TRUE(SyncReportStore().hasUnuploadedDump());

    // The obstacle has to go before the retry, or the upload would fail again and the dump would
    // stay on the device.
    std::filesystem::remove(uploads);
    SyncReportStore().tryReuploadLastDump({});
    waitUntil([] { return !SyncReportStore().hasUnuploadedDump(); });
    // The simulated-again battle is stored as a single entry in place of the numbered local
    // states.
    EXPECT_THAT(uploadedReport().entryNames(), ElementsAre("recalculated", "content", "log.txt", "config"));
}

TEST_F(SyncReport, ARollbackDropsTheRecordedEnd)
{
    const auto battle = create<LockStepManager>(false);
    battle->init(serversBattle()->match.initialState());
    SyncDebugger debugger(battle);
    // An end that no snapshot holds, so that the rollback undoes it.
    battle->getState(1500)->gameState->gameEnded = true;
    debugger.update(battle->getState(1500));
    // Proves that the end was recorded; without this the final check could pass on a debugger that
    // never noticed it.
    ASSERT_TRUE(debugger.battleEndState());

    // The input is stamped 1 while the battle has already been simulated to 1500, so the next
    // state has to be computed again from before the altered one.
    battle->pushInput(Value::object({{"action", 5}, {"id", 0}, {"timeStamp", 1}}));
    debugger.update(battle->getState(1700));
    EXPECT_FALSE(debugger.battleEndState());
}

} // namespace
} // namespace mq::test
