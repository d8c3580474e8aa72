#include "sapi/statistic/StatisticReporter.h"

#include "app/AppSYS.h"
#include "platform/core/Text.h"
#include "sapi/BaseSAPI.h"
#include "sapi/job/SAPIJobHTTPLoader.h"
#include "sapi/job/SAPIJobSocketLoader.h"
#include "sapi/tools/Envelope.h"

namespace mq::sapi {

SAPIRequest& StatisticReporter::sapiRequest(SAPIRequest& request, const std::string& alias)
{
    if (!request._timing) {
        request._timing = create<StatisticReport>();
        request._timing->setTo(Value::object({{"method", request.method}, {"pseudonim", alias}}), "request");
    }
    return request;
}

void StatisticReporter::logRequestSend(const SAPIRequest& request, const Value& sentRecord)
{
    if (!request._timing || !request._timing->_data.hasValue())
        return;
    Value& data = request._timing->_data;
    data.set("sendTime", runtime::getTimer());
    data.set("loader", sentRecord["loader"]);
    data.set("format", sentRecord["format"]["serialize"]);
    data.set("compress", sentRecord["format"]["compress"]);
}

void StatisticReporter::logRequestDone(const SAPIRequest& request, const Value& answer)
{
    if (!request._timing || !request._timing->_data.hasValue())
        return;
    // Emptied, so that the request is reported once however often it is pushed.
    StatisticReport report = std::exchange(*request._timing, {});
    const auto now = static_cast<double>(runtime::getTimer());
    report._data.set("responseReceiveTime", now);
    report._data.set("requestTime", now - report._data["sendTime"].toNumber());
    report._data.set("generation", answer["system"]["generation"]);
    sendCustomReport(report);
}

void StatisticReporter::loadTime(const LoadTimeData& loadTimeData, int session, const std::string& playerVersion,
                                 const std::optional<std::string>& log)
{
    const Value circumstances =
        Value::object({{"session", session},
                       {"playerVersion", playerVersion},
                       {"sapiLoader", BaseSAPI::socketsAvailable ? SAPIJobSocketLoader::TYPE : SAPIJobHTTPLoader::TYPE},
                       {"log", log ? Value(*log) : Value()}});
    sendCustomReport(StatisticReport().setTo(merged(loadTimeData.fields(), circumstances), "gameStart"));
}

void StatisticReporter::error(const Value& report)
{
    const std::string code = textOrEmpty(report["code"]);
    const Value cleaned = Value::object({{"code", code.empty() ? "unknown" : StatisticUtil::clearString(code)}});
    sendCustomReport(StatisticReport().setTo(merged(report, cleaned), "error"));
}

void StatisticReporter::sendCustomReport(const StatisticReport& report, const std::string& index)
{
    const Value document = Value::object({{"buildType", report._buildType.empty() ? "release" : report._buildType},
                                          {"sessionId", AppSYS::sessionId},
                                          {report._metric.empty() ? "data" : report._metric, report._data}});
    SAPIRequest request("log",
                        Value::object({{"doc", Value::object({{"flash", document}})}, {"type", report._metric}}));
    if (!index.empty())
        request.setParam("index", index);
    AppSYS::sapi->pushRequest(request, {},
                              SAPIOptions{.passSAPIError = true,
                                          .writeToLog = false,
                                          .useQueue = false,
                                          .needCheckTimeout = false,
                                          .prefferedConnectionType = HTTP_CONNECTION_TYPE});
}

std::string StatisticUtil::clearString(std::string_view text)
{
    std::string cleared;
    for (const char32_t code : utf8::decode(text)) {
        const std::string character = utf8::encode({&code, 1});
        if (code == ' ')
            cleared += '_';
        else if ((code >= '0' && code <= '9') || utf8::toUpper(character) != utf8::toLower(character))
            cleared += character;
    }
    return cleared;
}

} // namespace mq::sapi
