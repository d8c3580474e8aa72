#include "app/AppSYS.h"
#include "platform/core/Json.h"
#include "platform/core/Text.h"
#include "platform/runtime/Runtime.h"
#include "root/RootSYS.h"
#include "util/IBaseCorePAPI.h"
#include "util/calls/AsyncCallManager.h"
#include "util/log/LoggerImplementator.h"
#include "util/log/SaveLogHelper.h"

#include <gmock/gmock.h>

namespace mq {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using enum LoggerContentType;

class Logger : public testing::Test {
protected:
    Logger() { AppSYS::logger = log; }

    /// The lines of the export without their stamps.
    std::vector<std::string> lines(bool includeNonReportable = true) const
    {
        std::vector<std::string> result = split(SaveLogHelper::getFullLog(*log, includeNonReportable), "\n");
        for (std::string& line : result)
            line = replaceAll(line.substr(line.find(' ') + 1), "\t\t\t>>> ", "|");
        return result;
    }

    Ref<LoggerImplementator> log = create<LoggerImplementator>();
};

TEST_F(Logger, WritesOneLineForEachGeneralEntry)
{
    Value error = Value::object({{"code", 1}});
    logger().log();
    logger().logError("failed", error, STRING, "abc");
    logger().logEvent("tap", JSON, "[1, 2]");
    logger().logLibrary("elsewhere");
    logger().logSAPI("auth", OBJECT, Value::array({1}), false);
    logger().logPAPI("call", OBJECT);
    error.set("code", 2);

    EXPECT_THAT(lines(), ElementsAre("[    ] <EMPTY_TITLE>", R"([ERR ] failed|{"code":1}|"abc")", "[   E] tap|[1, 2]",
                                     "[SAPI] auth|[1]", "[PAPI] call"));
    EXPECT_EQ(lines(false)[3], R"([SAPI] auth|"omitted")");
    EXPECT_EQ(log->processor().libraryLog().stack().lastElement()->text(), "elsewhere");
    EXPECT_EQ(SaveLogHelper::formatStamp(3'725'042), "62:05.042");
}

TEST_F(Logger, CorrectsUnfitContentTypesWithAWarningAfterTheEntry)
{
    log->log("a", NONE, Value::object({{"a", 1}}));
    log->log("b", STRING, 5);
    log->log("c", JSON);
    EXPECT_THAT(lines(), ElementsAre(R"([    ] a|{"a":1})", "[WARN] LoggerContentType warning: NONE must be a NULL!",
                                     "[    ] b|5", "[WARN] LoggerContentType warning: STRING must be a String!",
                                     "[    ] c", "[WARN] LoggerContentType warning: JSON must be a String!"));
}

TEST_F(Logger, PacksLazyContentOnTheFirstRead)
{
    Value deck = Value::array({1});
    log->log("deck", OBJECT_LAZYPACKING, deck);
    const Ref<Note> note = log->getLastNote();
    EXPECT_FALSE(note->getPackedContentSilently());
    deck.push(2);
    EXPECT_EQ(note->unpackedContent(), Value::array({1, 2}));
    deck.push(3);
    EXPECT_EQ(note->packedContent(), "[1,2]");
    EXPECT_EQ(note->contentType(), OBJECT);
}

TEST_F(Logger, PacksLazyContentOnceNothingElseCanChangeIt)
{
    log->log("alone", OBJECT_LAZYPACKING, Value::array({1}));
    const Ref<Note> alone = log->getLastNote();
    EXPECT_EQ(alone->getPackedContentSilently(), "[1]");
    EXPECT_EQ(alone->contentType(), OBJECT);

    Value answer = parseJson(R"({"state": {"n": 1}})");
    Value state = answer["state"];
    log->log("shared", OBJECT_LAZYPACKING, answer);
    const Ref<Note> shared = log->getLastNote();
    answer = {};
    for (int i = 0; i < 4; ++i)
        log->log("later");
    EXPECT_FALSE(shared->getPackedContentSilently()) << "a part is still held and may change";
    state.set("n", 2);
    state = {};
    for (int i = 0; i < 4; ++i)
        log->log("later");
    EXPECT_EQ(shared->getPackedContentSilently(), R"({"state":{"n":2}})");
    EXPECT_EQ(shared->contentType(), OBJECT);
}

TEST_F(Logger, PacksTreesThatOnlyItsEntriesShare)
{
    // The log looks for such trees once 128 entries wait. These wait as long as the part that they share is held.
    const auto logWaitingEntries = [&](int count, const Value& shared) {
        for (int i = 0; i < count; ++i)
            log->log("kept", OBJECT_LAZYPACKING, Value::object({{"kept", shared}}));
    };
    Value kept = Value::object({{"k", 1}});
    Value params = Value::object({{"card", 1}});
    log->log("push", OBJECT_LAZYPACKING, Value::object({{"params", params}}));
    const Ref<Note> push = log->getLastNote();
    log->log("send", OBJECT_LAZYPACKING, Value::object({{"params", params}, {"loader", "socket"}}));
    const Ref<Note> send = log->getLastNote();
    params = {};
    Value answer = parseJson(R"({"state": {"n": 1}})");
    log->log("whole", OBJECT_LAZYPACKING, answer);
    const Ref<Note> whole = log->getLastNote();
    log->log("part", OBJECT_LAZYPACKING, answer["state"]);
    const Ref<Note> part = log->getLastNote();
    logWaitingEntries(1, kept);
    const Ref<Note> firstKept = log->getLastNote();
    logWaitingEntries(123, kept);

    EXPECT_EQ(push->getPackedContentSilently(), R"({"params":{"card":1}})");
    EXPECT_EQ(send->getPackedContentSilently(), R"({"params":{"card":1},"loader":"socket"})");
    EXPECT_FALSE(whole->getPackedContentSilently()) << "the answer can still be changed";
    EXPECT_FALSE(part->getPackedContentSilently()) << "the answer that holds it can still change it";

    Value state = answer["state"];
    state.set("n", 2);
    state = answer = kept = {};
    const Value held = Value::array({2});
    logWaitingEntries(130, held);
    EXPECT_EQ(whole->getPackedContentSilently(), R"({"state":{"n":2}})");
    EXPECT_EQ(part->getPackedContentSilently(), R"({"n":2})");
    EXPECT_EQ(firstKept->getPackedContentSilently(), R"({"kept":{"k":1}})");
}

TEST_F(Logger, SurvivesContentWithoutAJsonForm)
{
    Value loop = Value::array();
    loop.push(loop);
    EXPECT_NO_THROW(log->logError("loop", loop, OBJECT, loop));
    loop.removeItem(0);
    log->log("broken", JSON, "{");
    EXPECT_EQ(log->getLastNote()->unpackedContent(), Value("{"));
}

TEST_F(Logger, ALazyEntryTakesItsPlaceInTimeAndIsThenLocked)
{
    const Ref<Note> note = log->lazyNoteGet("early", -1);
    log->lazyNoteRelease(log->lazyNoteGet("dropped"));
    log->log("same moment");
    runtime::advanceVirtualTime(5);
    log->log("later");
    note->setText("filled");
    log->lazyNoteLog(note);
    note->setText("too late");
    EXPECT_THAT(lines(), ElementsAre("[    ] filled", "[    ] same moment", "[    ] later",
                                     "[WARN] Note error: attempt to write in locked Note!"));
}

TEST_F(Logger, AFullLogDropsItsOldestEntry)
{
    const Log& general = log->processor().generalLog();
    const auto notes = general.getNotesVector();
    EXPECT_FALSE(notes[0]);
    for (int number = 1; number <= 65'536; ++number)
        log->log(std::to_string(number));
    const Ref<Note> lazy = log->lazyNoteGet("lazy");
    log->log("last");
    log->lazyNoteLog(lazy);

    EXPECT_EQ(general.indexOfLastNote(), 65'535);
    EXPECT_EQ(notes[0]->text(), "3");
    EXPECT_EQ(notes[65'534]->text(), "lazy");
    EXPECT_EQ(notes[65'535]->text(), "last");
}

TEST_F(Logger, ReportsStartWithTheNewestEntryAndKeepToTheirLimit)
{
    EXPECT_EQ(log->getLastNoteReport(), "<NOTE_IS_NULL>");
    EXPECT_EQ(log->getLogReport(), "");
    log->log("never reached");
    log->log("Привет");
    log->log("new");
    // Stamp and type column take 16 characters.
    const std::string stamp = SaveLogHelper::formatStamp(runtime::getTimer());
    EXPECT_EQ(log->getLogReport(19 + 18), stamp + " [    ] new\n" + stamp + " [    ] Пр");
}

TEST_F(Logger, TheLogReportLeavesOutContentThatIsNotReportable)
{
    log->logSAPI("auth", STRING, "bulky", false);
    EXPECT_THAT(log->getLogReport(), EndsWith("\"omitted\""));
    EXPECT_THAT(log->getLastNoteReport(), HasSubstr("bulky"));
    EXPECT_THAT(SaveLogHelper::getFullLog(*log), HasSubstr("bulky"));
}

TEST_F(Logger, TheSlicedExportGivesTheSameTextOverSeveralFrames)
{
    const auto withoutBudget = create<AsyncCallManager>();
    for (int number = 0; number < 4000; ++number)
        log->logSAPI(std::to_string(number), OBJECT, number, number % 2 == 0);
    std::string text;
    SaveLogHelper::getFullLogAsync(*log, unowned([&](const std::string& result) { text = result; }), false);
    runtime::runFrame();
    EXPECT_EQ(text, "");
    runtime::runFor(5000);
    EXPECT_TRUE(text == SaveLogHelper::getFullLog(*log, false));
}

TEST(SaveLogHelper, NamesTheFileByWhatIsKnown)
{
    struct Platform : IBaseCorePAPI {
        std::string code() const override { return {}; }
        std::string playerID() const override { return "../7"; }
        void navigateToURL(const std::string&, const std::string&) override {}
        bool externalProcessesEnabled() const override { return true; }
        void restartApplication() override {}
    };

    RootSYS::platformCode = "and";
    EXPECT_EQ(SaveLogHelper::getLogFileName(0), "log.txt");
    RootSYS::projectName = "kavra";
    AppSYS::corePAPI = create<Platform>();
    EXPECT_EQ(SaveLogHelper::getLogFileName(1500), "log_kavra-and_pid.._7_1500.txt");
}

} // namespace
} // namespace mq
