/*
 * Turns a logging call into an entry of the matching type and hands it to the processor, which
 * locks it and files it in the library or the general log. A lazy entry takes two calls: it is
 * made here without being logged, then either logged or released. The reports read the general log
 * alone, from its newest entry backwards, and turn entries into lines with the table of types.
 */
#include "util/log/LoggerImplementator.h"

#include "app/AppSYS.h"
#include "platform/core/Text.h"
#include "util/log/SaveLogHelper.h"

namespace mq {

ILogger& logger()
{
    // Chosen anew at each call, so entries logged before AppSYS::logger is set may lie in another
    // logger than later ones.
    return AppSYS::logger ? *AppSYS::logger : *LoggerImplementator::instance();
}

const Ref<LoggerImplementator>& LoggerImplementator::instance()
{
    static const Ref<LoggerImplementator> instance = create<LoggerImplementator>();
    return instance;
}

const std::map<int, LogType>& LoggerImplementator::logTypes() const
{
    // Built on the first call and shared by all later ones; the map is ordered by key, LIBRARY
    // first.
    static const std::map<int, LogType> types = [] {
        constexpr std::uint32_t ROW_COLOR = 0x404040;
        const LogType list[] = {
            {"LIB", "", "[LIB ]", LogType::LIBRARY, 0xFFFFFF, ROW_COLOR},
            {"normal", "", "[    ]", LogType::NORMAL, 0xFFFFFF, ROW_COLOR},
            {"warning", "[WARNING] ", "[WARN]", LogType::WARNING, 0xFFFF88, ROW_COLOR},
            {"error", "[ERROR] ", "[ERR ]", LogType::ERROR, 0xFF8888, ROW_COLOR},
            {"event", "", "[   E]", LogType::EVENT, 0x88FFFF, ROW_COLOR},
            {"SAPI", "[SAPI] ", "[SAPI]", LogType::SAPI, 0x88EE88, ROW_COLOR},
            {"PAPI", "[PAPI] ", "[PAPI]", LogType::PAPI, 0x7799FF, ROW_COLOR},
        };
        std::map<int, LogType> byKey;
        for (const LogType& type : list)
            byKey.emplace(type.key, type);
        return byKey;
    }();
    return types;
}

void LoggerImplementator::log(std::string text, Content contentType, Value content)
{
    _processor.log(std::move(text), {}, std::move(content), contentType, LogType::NORMAL);
}

void LoggerImplementator::logWarning(std::string text, Content contentType, Value content)
{
    _processor.log(std::move(text), {}, std::move(content), contentType, LogType::WARNING);
}

void LoggerImplementator::logError(std::string text, const Value& error, Content contentType, Value content)
{
    _processor.log(std::move(text), error, std::move(content), contentType, LogType::ERROR);
}

void LoggerImplementator::logEvent(std::string text, Content contentType, Value content)
{
    _processor.log(std::move(text), {}, std::move(content), contentType, LogType::EVENT);
}

void LoggerImplementator::logLibrary(std::string text, Content contentType, Value content)
{
    // The LIBRARY type is what sends the entry to the library log, so getLastNote and getLogReport
    // do not see it.
    _processor.log(std::move(text), {}, std::move(content), contentType, LogType::LIBRARY);
}

Ref<Note> LoggerImplementator::lazyNoteGet(std::string text, int noteType, const Value& error, Content contentType,
                                           Value content)
{
    // The stamp is taken here, so an entry logged after later ones still goes in before them. The
    // logger keeps no reference to it until then.
    return create<Note>(std::move(text), error, std::move(content), contentType, noteType);
}

void LoggerImplementator::lazyNoteLog(const Ref<Note>& note)
{
    _processor.lazyNoteLog(note);
}

void LoggerImplementator::lazyNoteRelease(const Ref<Note>& note)
{
    if (note)
        note->release();
}

void LoggerImplementator::logSAPI(std::string text, Content contentType, Value content, bool reportable)
{
    _processor.log(std::move(text), {}, std::move(content), contentType, LogType::SAPI, reportable);
}

void LoggerImplementator::logPAPI(std::string text, Content contentType, Value content, bool reportable)
{
    _processor.log(std::move(text), {}, std::move(content), contentType, LogType::PAPI, reportable);
}

Ref<Note> LoggerImplementator::getLastNote() const
{
    // An empty log gives an empty Ref.
    return _processor.generalLog().stack().lastElement();
}

std::string LoggerImplementator::getLastNoteReport() const
{
    return SaveLogHelper::noteToString(getLastNote(), logTypes());
}

std::string LoggerImplementator::getLogReport(std::size_t maxChars) const
{
    const Log& general = _processor.generalLog();
    std::vector<std::string> lines;
    std::size_t gathered = 0;
    // With maxChars 10 and lines of 6 and 8 units, the first is kept whole, the second is cut to
    // 4, and gathered becomes 14, which ends the loop.
    for (int index = general.indexOfLastNote(); index >= 0 && gathered < maxChars; --index) {
        const Ref<Note> note = general.getNotesVector()[index];
        const std::string line = SaveLogHelper::noteToString(note, logTypes(), note->contentIsReportable());
        lines.push_back(utf8::cutToUtf16Units(line, maxChars - gathered));
        gathered += utf8::toUtf16(line).size();
    }
    return join(lines, "\n");
}

} // namespace mq
