#pragma once

#include "platform/core/Handler.h"
#include "util/log/ILogger.h"

#include <cstdint>
#include <string_view>

/// The one text form of log entries, and the export of the general log.
namespace mq::SaveLogHelper {

/// Milliseconds as "62:05.042"; minutes do not roll over into hours.
std::string formatStamp(std::int64_t stamp);

/// Without content, the line ends in a mark that says it was left out.
std::string noteToStringWithTitle(const Ref<Note>& note, std::string_view fileTitle, bool withContent = true);
std::string noteToString(const Ref<Note>& note, const std::map<int, LogType>& logTypes, bool withContent = true);

/// Oldest entry first.
std::string getFullLog(IAbstractLogger& logger, bool includeNonReportable = true);
/// The same, spread over frames. The logger must outlive the work.
void getFullLogAsync(IAbstractLogger& logger, const Handler<const std::string&>& callback,
                     bool includeNonReportable = true);

/// "log_kavra-and_pid7_1500000000.txt", less what is not known yet. The server API lies above this layer, so the caller
/// passes its `currentTimeInSec`, or 0 when there is none.
std::string getLogFileName(std::int64_t serverTimeInSec);
/// Offers the whole log, under that name, through the save dialog. A failure to write it is logged.
void saveToFile(IAbstractLogger& logger, std::int64_t serverTimeInSec);

} // namespace mq::SaveLogHelper
