#include "sapi/statistic/RequestDurationReporter.h"

#include "root/RootSYS.h"
#include "sapi/BaseSAPI.h"
#include "sapi/tools/Secrets.h"
#include "util/log/ILogger.h"

#include <fmt/format.h>

namespace mq::sapi {

namespace {

double secondsBetween(std::int64_t from, std::int64_t to)
{
    return static_cast<double>(to - from) * 0.001;
}

void logFailedDurationReport(const SAPIResult& result)
{
    if (result.error)
        logger().logError("log.apiGeneration error: " + maskSecretsInText(result.error->message), {},
                          LoggerContentType::OBJECT_LAZYPACKING, maskSecrets(result.error->toValue()));
}

} // namespace

const RequestDurationReporter& RequestDurationReporter::instance()
{
    static const RequestDurationReporter reporter;
    return reporter;
}

RequestDurationReporter::RequestDurationReporter()
    : _reportsServerCalls(RootSYS::startVars["admin"]["sendServerRequestDuration"].truthy()),
      _reportsPlatformCalls(RootSYS::startVars["admin"]["sendPlatformRequestDuration"].truthy())
{
}

void RequestDurationReporter::trySendReport(std::string_view kind, std::string_view transport, std::string_view method,
                                            std::string_view responseType, std::int64_t sendStamp,
                                            std::int64_t doneStamp, std::int64_t transportSendStamp,
                                            std::int64_t receiveStamp, double generation) const
{
    const bool enabled = (kind == TYPE_SAPI && _reportsServerCalls) || (kind == TYPE_PAPI && _reportsPlatformCalls);
    if (!enabled || !BaseSAPI::instance)
        return;
    const std::string call = fmt::format("{}:{}/{}", kind, transport, method);
    const Value params = Value::object({{"method", call},
                                        {"generation", generation},
                                        {"rtt", secondsBetween(transportSendStamp, receiveStamp)},
                                        {"processing", secondsBetween(sendStamp, doneStamp)},
                                        {"responseType", responseType}});
    logger().logEvent("log.apiGeneration send: " + call, LoggerContentType::OBJECT_LAZYPACKING, params);
    BaseSAPI::instance->pushSystemRequest(
        SAPIRequest("log.apiGeneration", params), logFailedDurationReport,
        SAPIOptions{.passSAPIError = true, .canSendRequestDuration = false, .writeToLog = false});
}

} // namespace mq::sapi
