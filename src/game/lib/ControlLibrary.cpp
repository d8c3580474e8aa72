/*
 * Reads the "client" branch of the server's tuning data into plain fields, one group of settings
 * per helper. Two answers are worked out on demand instead: the expected search time, from the
 * local hour, and the level that opens a screen. The lists and maps that are filled entry by entry
 * are cleared first, so loading again replaces their contents instead of adding to them.
 */
#include "game/lib/ControlLibrary.h"

#include "app/AppSYS.h"
#include "platform/core/Numbers.h"
#include "sapi/IBaseSAPI.h"

#include <algorithm>
#include <cmath>
#include <ctime>

namespace mq::game {

namespace {

constexpr double MINUTE = 60 * 1000;
constexpr int HOURS_A_DAY = 24;
constexpr double DEFAULT_SEARCH_TIME = 30;
constexpr double DEFAULT_TUTORIAL_MANA_REGEN = 1.3;
/// The only screens that "unlockLevels" may lock; a member for any other is not read.
constexpr std::string_view LOCKABLE_SCREENS[] = {"Market", "PVE", "Clan"};

} // namespace

void ControlLibrary::load(const DataProxy& data)
{
    const DataProxy client = data.getChild("client");
    font_eu32 = client.getString("fonts.eu32");
    font_eu42 = client.getString("fonts.eu42");
    font_eu52 = client.getString("fonts.eu52");
    loadBattleValues(client);
    loadClanValues(client);
    loadMenuValues(client);
    loadNotificationValues(client);
}

void ControlLibrary::loadBattleValues(const DataProxy& client)
{
    fieldZeroCornerX = client.getInt("fieldZeroCorner.x");
    fieldZeroCornerY = client.getInt("fieldZeroCorner.y");
    cursorOffset = client.getNumber("cursorOffset");
    smilesCooldown = client.getNumber("smilesCoolDown");
    showTutorial = client.getBool("tutorial.show");
    tutorialManaRegenCoef = client.getNumber("tutorial.playerManaRegen", true, DEFAULT_TUTORIAL_MANA_REGEN);
    _searchTimes.clear();
    for (const DataProxy& seconds : client.getList("searchingTime"))
        _searchTimes.push_back(seconds.getNumber());
}

void ControlLibrary::loadClanValues(const DataProxy& client)
{
    // The data gives minutes: 5 becomes 300000 ms. `MINUTE` is a double, so the multiplication is
    // not done in int.
    cardAskInterval = client.getInt("clan.cardAskInterval") * MINUTE;
    cardAskIntervalOnJoin = client.getInt("clan.cardAskIntervalOnJoin") * MINUTE;
    cardDonatInterval = client.getInt("clan.cardDonatInterval") * MINUTE;
    clanCreatePrice = DropFactory::parsePriceList(client.getValue("clan.create.price.price"));
}

void ControlLibrary::loadMenuValues(const DataProxy& client)
{
    replayTVRequestInterval = client.getInt("replay.requestPeriod");
    maxReplaysOnArena = client.getInt("clan.maxReplaysOnArena");
    seasonEndDate = client.getNumber("seasonEndDate");
    // Kept as the raw object; `unlockLevel` looks up and converts a member at each call.
    _unlockLevels = client.getObject("unlockLevels");
    // A transition holds the stage until it ends, so a setting that gives no usable length keeps the normal speed.
    const double speed = client.getNumber("settings.screenAnimationSpeedCoef", true, 1);
    // The setting is a speed but the field multiplies durations, so it is inverted: a speed of 2
    // gives 0.5. The last test catches a speed so close to zero that its inverse overflows to
    // infinity. Zero, negative, infinite and NaN speeds fall back to 1 as well.
    screenAnimationSpeedCoef = std::isfinite(speed) && speed > 0 && std::isfinite(1 / speed) ? 1 / speed : 1;
    maxNameChangedTimes = client.getInt("settings.maxNameChangedTimes");
    helpEmail = client.getString("helpEmail");
    rateAppActive = client.getBool("rateApp.active");
    rateDayCount = client.getNumber("rateApp.dayCount");
    rateLinks.clear();
    // Only the addresses are kept; the store keys are dropped.
    for (const auto& [store, link] : client.getMap("rateApp.links"))
        rateLinks.push_back(link.getString());
}

void ControlLibrary::loadNotificationValues(const DataProxy& client)
{
    andNotificationsWeight.clear();
    // The ids are member names in the data and so arrive as text, which is why they are parsed
    // into the map's int keys.
    for (const auto& [id, weight] : client.getMap("andNotificationsWeight"))
        andNotificationsWeight[trunc32(parseInt(id))] = weight.getNumber();
    andNotificationsPeriod.start = client.getNumber("andNotificationsPeriod.start");
    andNotificationsPeriod.end = client.getNumber("andNotificationsPeriod.end");
    andNotificationsTime = client.getInt("andNotificationsTime");
}

double ControlLibrary::searchTime() const
{
    const std::time_t now = AppSYS::sapi->currentTimeInSec();
    std::tm local{};
    // Converts to the device's time zone, because the entries are chosen by local hour.
    // `localtime_r` writes into `local` and not into a buffer shared with other callers.
    localtime_r(&now, &local);
    return searchTimeAt(local.tm_hour);
}

double ControlLibrary::searchTimeAt(int hour) const
{
    // Without entries there is nothing to index, so an empty list gives the default of 30, as does
    // an hour outside 0 to 23.
    if (_searchTimes.empty() || hour < 0 || hour >= HOURS_A_DAY)
        return DEFAULT_SEARCH_TIME;
    // Multiplying before dividing keeps the integer result exact enough to pick the slot: with 4
    // entries, hour 13 gives 52 / 24 = 2, the third entry. As the hour is below 24, the index
    // stays below the size.
    return _searchTimes[hour * _searchTimes.size() / HOURS_A_DAY];
}

int ControlLibrary::unlockLevel(std::string_view screen) const
{
    return std::ranges::find(LOCKABLE_SCREENS, screen) == std::end(LOCKABLE_SCREENS) ? 0
                                                                                     : _unlockLevels[screen].toInt();
}

} // namespace mq::game
