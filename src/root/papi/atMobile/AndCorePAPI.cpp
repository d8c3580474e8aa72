#include "root/papi/atMobile/AndCorePAPI.h"

#include "platform/core/Text.h"
#include "platform/runtime/Desktop.h"
#include "root/LaunchConfig.h"
#include "root/Project.h"
#include "util/log/ILogger.h"

namespace mq::app {

namespace {

constexpr const char* UNKNOWN_PLAYER_ID = "-2";

/// Web pages, and the support mail, which only opens a message for the player to send.
bool isOpenableAddress(const std::string& url)
{
    const std::string lowered = utf8::toLower(url);
    return lowered.starts_with("http://") || lowered.starts_with("https://") || lowered.starts_with("mailto:");
}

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
    if (!isOpenableAddress(url) || !runtime::openUrl(url))
        logger().logWarning("Address not opened: " + url);
}

void AndCorePAPI::restartApplication()
{
    runtime::relaunch();
}

} // namespace mq::app
