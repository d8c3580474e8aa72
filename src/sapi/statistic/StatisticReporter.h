#pragma once

#include "sapi/SAPIRequest.h"
#include "sapi/statistic/LoadTimeData.h"
#include "sapi/statistic/StatisticReport.h"

#include <optional>

namespace mq::sapi {

/// Sends the client's statistics documents, each over HTTP in a queue of its own. Failures are ignored.
class StatisticReporter {
public:
    /// Has the timing of the request, and of copies made from now on, reported under that alias.
    static SAPIRequest& sapiRequest(SAPIRequest& request, const std::string& alias);
    static void loadTime(const LoadTimeData& loadTimeData, int session, const std::string& playerVersion,
                         const std::optional<std::string>& log = {});
    static void error(const Value& report);
    static void sendCustomReport(const StatisticReport& report, const std::string& index = {});

private:
    friend class BaseSAPI;

    static void logRequestSend(const SAPIRequest& request, const Value& sentRecord);
    static void logRequestDone(const SAPIRequest& request, const Value& answer);
};

namespace StatisticUtil {
/// Keeps letters and digits, turns blanks into "_" and drops the rest.
std::string clearString(std::string_view text);
} // namespace StatisticUtil

} // namespace mq::sapi
