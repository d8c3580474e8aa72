/*
 * Turns log entries into lines of text and hands out the general log as one string, in slices, or
 * as a file. Both export routes collect their lines in a LogLines, which passes each entry that
 * exists through noteToString and joins the results with line breaks. An entry's line is its time,
 * title and text, followed by error and content behind separators. Reading the content can pack
 * it, so an export may change the entries it reads.
 */
#include "util/log/SaveLogHelper.h"

#include "app/AppSYS.h"
#include "platform/core/Json.h"
#include "platform/core/Text.h"
#include "platform/runtime/Desktop.h"
#include "root/RootSYS.h"
#include "util/ErrorProxy.h"
#include "util/IBaseCorePAPI.h"
#include "util/log/LogProcessor.h"
#include "util/process/SerialProcess.h"

#include <fmt/format.h>

namespace mq::SaveLogHelper {

namespace {

constexpr const char* SEPARATOR = "\t\t\t>>> ";
constexpr int SLICES_PER_LOG = 20;

/// The lines of the general log, gathered slot range by slot range.
struct LogLines {
    // Held by reference, so the logger has to live as long as the gathering goes on.
    IAbstractLogger& logger;
    bool includeNonReportable;
    std::vector<std::string> lines;

    int slotCount() const { return logger.processor().generalLog().getNotesVector().size(); }
    std::string text() const { return join(lines, "\n"); }

    void gather(int first, int count)
    {
        const auto notes = logger.processor().generalLog().getNotesVector();
        for (int slot = first; slot < first + count; ++slot) {
            // Slots without an entry are skipped, so there can be fewer lines than slots. Content
            // is written if the caller wants everything or if the entry itself allows it.
            if (const Ref<Note> note = notes[slot])
                lines.push_back(
                    noteToString(note, logger.logTypes(), includeNonReportable || note->contentIsReportable()));
        }
    }
};

} // namespace

std::string formatStamp(std::int64_t stamp)
{
    // Seconds and milliseconds are padded so that the columns line up: 754009 gives 12 minutes,
    // 754 % 60 = 34 seconds and 9 milliseconds, so "12:34.009".
    return fmt::format("{}:{:02}.{:03}", stamp / 60'000, stamp / 1000 % 60, stamp % 1000);
}

std::string noteToStringWithTitle(const Ref<Note>& note, std::string_view fileTitle, bool withContent)
{
    if (!note)
        return "<NOTE_IS_NULL>";
    std::string line = fmt::format("{} {} {}", formatStamp(note->stamp()), fileTitle,
                                   note->text().empty() ? "<EMPTY_TITLE>" : note->text());
    // Leaves before packedContent() is called, so a line without content does not force lazy
    // content to be packed. The mark is written even for an entry that had neither error nor
    // content.
    if (!withContent)
        return line + SEPARATOR + "\"omitted\"";
    if (note->error().truthy())
        line += SEPARATOR + toJson(note->error());
    // The first read packs a lazy tree into text for good; lazyContent() is absent from then on.
    if (const std::optional<std::string>& content = note->packedContent())
        line += SEPARATOR + *content;
    return line;
}

std::string noteToString(const Ref<Note>& note, const std::map<int, LogType>& logTypes, bool withContent)
{
    // The type must be registered, since at() throws for an unknown key. The null check has to
    // come first here, because the note is read before noteToStringWithTitle can answer for a null
    // one.
    return noteToStringWithTitle(note, note ? logTypes.at(note->noteType()).fileTitle : "", withContent);
}

std::string getFullLog(IAbstractLogger& logger, bool includeNonReportable)
{
    LogLines log{logger, includeNonReportable};
    log.gather(0, log.slotCount());
    return log.text();
}

void getFullLogAsync(IAbstractLogger& logger, const Handler<const std::string&>& callback, bool includeNonReportable)
{
    // Shared by the steps and by the final handler, so the gathered lines last until the callback
    // has been given the joined text.
    const auto log = create<LogLines>(LogLines{logger, includeNonReportable});
    const int sliceSize = log->slotCount() / SLICES_PER_LOG;
    const auto chain = create<SerialProcess>();
    for (int first = 0; first < log->slotCount(); first += sliceSize)
        chain->addFunc(unowned([log, first, sliceSize] { log->gather(first, sliceSize); }));
    chain->execute(unowned([log, callback] { callback(log->text()); }));
}

std::string getLogFileName(std::int64_t serverTimeInSec)
{
    std::string name = "log";
    // The platform code is only added behind a project name; without one it is left out too.
    if (!RootSYS::projectName.empty())
        name += "_" + RootSYS::projectName + (RootSYS::platformCode.empty() ? "" : "-" + RootSYS::platformCode);
    // The id comes from outside, and must not lead into another folder.
    if (AppSYS::corePAPI && !AppSYS::corePAPI->playerID().empty())
        name += "_pid" + replaceAll(AppSYS::corePAPI->playerID(), "/", "_");
    if (serverTimeInSec != 0)
        name += fmt::format("_{}", serverTimeInSec);
    return name + ".txt";
}

void saveToFile(IAbstractLogger& logger, std::int64_t serverTimeInSec)
{
    // The text is built inside the try as well, so an Error thrown while gathering is logged just
    // like one from the dialog.
    try {
        runtime::saveWithDialog(getLogFileName(serverTimeInSec), getFullLog(logger));
    } catch (const Error& error) {
        // Qualified because the parameter hides the function of the same name. The message goes to
        // the logger that this function gives, which need not be the one being saved.
        mq::logger().logError("Can't save the log", ErrorProxyFactory::create(error).toValue());
    }
}

} // namespace mq::SaveLogHelper
