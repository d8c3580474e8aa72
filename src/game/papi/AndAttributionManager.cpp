/*
 * Passes the launch, finished tutorials and won battles on to the install attribution. init() sets
 * the key and the player's id before tracking the launch, so that the launch is reported with
 * both.
 */
#include "game/papi/AndAttributionManager.h"

#include "game/data/Player.h"
#include "platform/runtime/Settings.h"

#include <fmt/format.h>

namespace mq::game {

void AndAttributionManager::init()
{
    _extension.developerKey = runtime::settings().attributionKey;
    _extension.appUserId = Player::instance()->pid();
    _extension.trackAppLaunch();
}

void AndAttributionManager::setTutorComplete(int id)
{
    // Doubled braces are literal ones in the format: id 7 gives
    // {"af_success":true,"af_content_id":7}.
    _extension.trackEvent("af_tutorial_completion", fmt::format(R"({{"af_success":true,"af_content_id":{}}})", id));
}

void AndAttributionManager::setWinBattle()
{
    _extension.trackEvent("af_winBattle3", R"({"win":true})");
}

} // namespace mq::game
