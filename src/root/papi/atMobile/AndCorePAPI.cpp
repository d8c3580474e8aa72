#include "root/papi/atMobile/AndCorePAPI.h"

#include "platform/runtime/Desktop.h"
#include "root/LaunchConfig.h"
#include "root/Project.h"
#include "util/log/ILogger.h"

namespace mq::app {

namespace {

constexpr const char* UNKNOWN_PLAYER_ID = "-2";

} // namespace

const Ref<AndCorePAPI>& AndCorePAPI::instance()
{
    static const Ref<AndCorePAPI> papi = create<AndCorePAPI>();
    return papi;
}

AndCorePAPI::AndCorePAPI() : BaseCorePAPI(And::code)
{
    overridePid();
}

void AndCorePAPI::overridePid()
{
    const std::string pid = LaunchConfig::instance().overridePID.value_or("");
    _playerID = pid.empty() ? UNKNOWN_PLAYER_ID : pid;
}

void AndCorePAPI::navigateToURL(const std::string& url, const std::string&)
{
    // The runtime opens only web, mail and store addresses, which is what the server's links and texts name.
    if (!runtime::openUrl(url))
        logger().logWarning("Address not opened: " + url);
}

void AndCorePAPI::restartApplication()
{
    runtime::relaunch();
}

} // namespace mq::app
