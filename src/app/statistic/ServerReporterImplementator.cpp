/*
 * Turns errors from several sources into one report format and hands them to StatisticReporter.
 * Each public log method adds its own type word and calls sendError(), which drops types that
 * setupParams() has not enabled. A report joins the error with the player's ids, the log and the
 * device description.
 */
#include "app/statistic/ServerReporterImplementator.h"

#include "app/AppSYS.h"
#include "app/build/BuildInfo.h"
#include "app/utils/CapabilitiesUtil.h"
#include "platform/core/Numbers.h"
#include "platform/core/Text.h"
#include "platform/runtime/Runtime.h"
#include "root/RootSYS.h"
#include "sapi/SAPIError.h"
#include "sapi/statistic/StatisticReporter.h"
#include "sapi/tools/Secrets.h"
#include "util/DataProxy.h"
#include "util/log/LoggerImplementator.h"

namespace mq::app {

namespace {

// The module name prefixes the keys: "app" gives "appDevID" and "appStamp". A module without build
// information adds neither.
void describeBuild(Value& report, const std::string& module, const Ref<BuildInfo>& build)
{
    if (!build)
        return;
    report.set(module + "DevID", build->developerID());
    report.set(module + "Stamp", build->getBuildStampString());
}

} // namespace

void ServerReporterImplementator::init()
{
    ServerReporter::init();
    instance = this;
}

void ServerReporterImplementator::setupParams(const DataProxy& filteredLib)
{
    const std::vector<std::string> types = split(filteredLib.getString("control.client.errorLogTypes"), ",");
    // Replaces the earlier set as a whole. With "info,server" those two types pass, while "flash"
    // and "platform" are dropped.
    _enabledTypes = {types.begin(), types.end()};
    _isLogExtended = filteredLib.getBool("control.client.errorLogExtended");
}

void ServerReporterImplementator::logInfo(const std::string& code, const std::string& message, const std::string& stack)
{
    sendError("info", code, message, stack);
}

void ServerReporterImplementator::logClientError(const ErrorProxy& error)
{
    // Client errors travel as "flash", so that is the word the control value must hold to enable
    // them.
    sendError("flash", error.getCode(), error.getMessage(), error.getStack());
}

void ServerReporterImplementator::logSAPIError(const sapi::SAPIError& error)
{
    sendError("server", error.code, error.message, error.stack);
}

void ServerReporterImplementator::logPAPIError(const std::string& code, const std::string& message,
                                               const std::string& stack)
{
    sendError("platform", code, message, stack);
}

void ServerReporterImplementator::sendError(const std::string& type, const std::string& code,
                                            const std::string& message, const std::string& stack) const
{
    // Checked before anything is gathered, so a disabled type costs no log report or device query.
    if (!_enabledTypes.contains(type))
        return;
    // Read anew for each report, so the ids are those of the launch parameters held at that
    // moment.
    const Value& authvars = RootSYS::startVars["game"]["authvars"];
    const LoggerImplementator& log = *LoggerImplementator::instance();
    // The elapsed time is in whole seconds: 12500 ms is 12.5 and is sent as 13. The full log goes
    // out only in extended mode and is otherwise an empty string, but the last note is sent in
    // both. Message and stack pass through the masking of secrets first.
    Value report = Value::object({
        {"type", type},
        {"isTry", authvars["try"]},
        {"pid", authvars["platformId"]},
        {"elapsedTime", roundHalfUp(static_cast<double>(runtime::getTimer()) / 1000)},
        {"code", code},
        {"message", sapi::maskSecretsInText(message)},
        {"log", _isLogExtended ? log.getLogReport() : ""},
        {"last_event", log.getLastNoteReport()},
        {"capabilities", CapabilitiesUtil::getInfo()},
        {"stack", sapi::maskSecretsInText(stack)},
    });
    describeBuild(report, "app", AppSYS::appBuildInfo);
    describeBuild(report, "game", AppSYS::gameBuildInfo);
    sapi::StatisticReporter::error(report);
}

} // namespace mq::app
