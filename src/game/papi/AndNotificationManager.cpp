/*
 * Plans the reminders that the device shows while the player is away. The try methods work out
 * when something will be ready and pass it to propose(), which lets one reminder stand at a time,
 * held in _currentNotification and chosen by weight. Beside it runs a row of weekly market
 * reminders, planned weeks ahead. Player events plan again or withdraw a reminder, and device
 * events rebuild the whole plan through cancelAll() and tryAll().
 */
#include "game/papi/AndNotificationManager.h"

#include "app/locale/ILocale.h"
#include "game/GameSYS.h"
#include "game/data/Player.h"
#include "game/data/Server.h"
#include "game/lib/AdaptedLibraries.h"
#include "game/lib/ChestLibrary.h"
#include "game/lib/ControlLibrary.h"
#include "game/module/MainModeManager.h"
#include "game/utils/TimeUtil.h"
#include "game/view/GameView.h"
#include "platform/runtime/LocalNotifications.h"
#include "platform/runtime/Stage.h"
#include "util/MathUtil.h"
#include "util/log/ILogger.h"

#include <fmt/chrono.h>

#include <algorithm>

namespace mq::game {

using runtime::LocalNotifications;
using TimeUtil::SECONDS_PER_DAY;

namespace {

constexpr int SATURDAY = 5;
constexpr int DAYS_PER_WEEK = 7;

/// By the server's calendar, which is UTC+3. Monday is 0.
int serverWeekday()
{
    // The epoch was a Thursday, which is 3 when Monday is 0. At 21:00 UTC on that day the three
    // added hours make a full day, so the result is already 4, Friday.
    constexpr int WEEKDAY_OF_EPOCH = 3;
    const int days = trunc32((serverNow() / 1000 + 3 * TimeUtil::SECONDS_PER_HOUR) / SECONDS_PER_DAY);
    return MathUtil::signedMod(days + WEEKDAY_OF_EPOCH, DAYS_PER_WEEK);
}

/// Seconds from now. A time outside the server's daily window is moved to its set hour.
double getNotificationTime(double milliseconds)
{
    const std::tm now = fmt::localtime(static_cast<std::time_t>(runtime::wallTime() / 1000));
    const int minutes = now.tm_hour * 60 + now.tm_min;
    // Seconds to the next local midnight; at 22:00 that is 86,400 - 1,320 * 60 = 7,200.
    const double toMidnight = minutes > 0 ? SECONDS_PER_DAY - minutes * 60 : 0;
    const double seconds = milliseconds / 1000;

    const ControlLibrary& control = *ControlLibrary::instance();
    const auto& period = control.andNotificationsPeriod;
    // The window and the set time are minutes after that midnight. At 22:00, something due in 9
    // hours falls at 32,400 - 7,200 = 25,200, or 7:00. If the window opens at minute 480, that is
    // too early, and a set time of 600 gives 7,200 + 36,000 seconds, which is 10:00.
    if (MathUtil::valueInRange(seconds - toMidnight, period.start * 60, period.end * 60))
        return seconds;
    return toMidnight + control.andNotificationsTime * 60.0;
}

void schedule(int id, std::string_view texts, double seconds)
{
    const auto locale = AppSYS::locale->getChild(fmt::format("notifications.{}", texts));
    LocalNotifications::instance().schedule(
        {id, seconds, locale->text("title"), locale->text("message"), "icons/128x128.jpg"});
}

const char* screenFor(int id)
{
    using Manager = AndNotificationManager;
    if (id == Manager::MARKET_REFRESH_3 || id == Manager::MARKET_REFRESH_6 ||
        std::ranges::count(Manager::MARKET_REFRESH_ARR, id) > 0)
        return "market";
    return id == Manager::ENERGY_FULL ? "pvp" : "battleChoice";
}

// Network::Other changes nothing, so the icon stays as it was.
void showReachability(runtime::Network network)
{
    if (network == runtime::Network::None)
        GameView::instance()->showLostConnectinoIcon();
    else if (network != runtime::Network::Other)
        GameView::instance()->hideLostConnectinoIcon();
}

} // namespace

void AndNotificationManager::start(const Handler<>& onDone)
{
    // Clears what an earlier run of the game left on the device, before planning from the player's
    // present data.
    cancelAll();
    tryAll();
    followPlayer();
    followDevice();
    onDone();
}

void AndNotificationManager::followPlayer()
{
    Player& player = *Player::instance();
    player.chests.onChestStarted.addHandler({this, &AndNotificationManager::tryChest});
    player.market.onCardsChanged.addHandler({this, &AndNotificationManager::tryMarket});
    player.pveData.onEnergyChanged.addHandler({this, &AndNotificationManager::tryEnergy});
    player.chests.onKingChestOpened.addHandler({this, &AndNotificationManager::tryKingChest});
    player.controller.onFreeChestOpened.addHandler({this, &AndNotificationManager::tryFreeChest});

    // Makes a handler that withdraws one reminder, for events after which it would announce
    // something already done.
    const auto withdraw = [this](int id) { return Handler<>(this, [this, id] { tryCancelNotification(id); }); };
    player.chests.onChestForced.addHandler(withdraw(CHEST_OPENED));
    player.chests.onChestTimeDone.addHandler(withdraw(CHEST_OPENED));
    player.chests.onKingChestTimeDone.addHandler(withdraw(KING_CHEST_TIMER_DONE));
    player.chests.onFreeChestTimeDone.addHandler(withdraw(FREE_CHEST_ACCOMULATED));
    player.pveData.onFullEnergy.addHandler(withdraw(ENERGY_FULL));
}

void AndNotificationManager::followDevice()
{
    runtime::onReachabilityChanged().addHandler(&showReachability);
    LocalNotifications::instance().onReceived.addHandler({this, &AndNotificationManager::onReceived});
    LocalNotifications::instance().onOpened.addHandler({this, &AndNotificationManager::onOpened});
    runtime::Stage::instance().onActivate.addHandler({this, &AndNotificationManager::onActivate});
    runtime::Stage::instance().onDeactivate.addHandler({this, &AndNotificationManager::onDeactivate});
}

// The order decides between equal weights, where the later proposal replaces the earlier one.
void AndNotificationManager::tryAll()
{
    tryEnergy();
    tryChest();
    tryMarket();
    tryKingChest();
    tryFreeChest();
}

void AndNotificationManager::tryEnergy()
{
    const auto& balance = *BalanceAdaptedLibrary::instance();
    const double missing = balance.energyMax - Player::instance()->pveData.energy();
    // With 4 energy missing and 300,000 milliseconds for each, the reminder is due in 1,200,000,
    // or 20 minutes. Full energy proposes nothing.
    if (missing > 0)
        propose(ENERGY_FULL, "enegry", missing * balance.oneEnergyRecoveryTime);
}

void AndNotificationManager::tryChest()
{
    const Player& player = *Player::instance();
    for (const Ref<DefaultChest>& chest : player.chests.defaultChestSlots) {
        // Skips empty slots, chests not started and those that can be opened already. The first
        // one left is proposed, and the search ends.
        if (chest && chest->isStarted() && !player.controller.canOpenDefaultChest(chest->index))
            return propose(CHEST_OPENED, "chestOpened", chest->timeLeft());
    }
}

void AndNotificationManager::tryMarket()
{
    const int weekday = serverWeekday();
    addMarketSundayNotifications(weekday);
    const double timeLeft = Player::instance()->market.timeLeft();
    if (weekday == SATURDAY)
        propose(MARKET_REFRESH_6, "market6", timeLeft);
    else
        propose(MARKET_REFRESH_3, "market3", timeLeft);
}

void AndNotificationManager::addMarketSundayNotifications(int weekday)
{
    // The whole row is cancelled first, because a weekend fills only four of its places and the
    // fifth would keep an old date.
    for (const int id : MARKET_REFRESH_ARR)
        LocalNotifications::instance().cancel(id);

    // The refresh that ends a Saturday is the big one; on a Saturday the single reminder announces it.
    const bool isWeekend = weekday >= SATURDAY;
    // Days from the next refresh to the one that ends a Saturday: 3 on a Wednesday (5 - 2), 7 on a
    // Saturday (5 - 5 + 7) and 6 on a Sunday (5 - 6 + 7). Each further week adds 7.
    const int daysToFirst = SATURDAY - weekday + (isWeekend ? DAYS_PER_WEEK : 0);
    const double nextRefresh = getNotificationTime(Player::instance()->market.timeLeft());
    for (int week = 0; week < (isWeekend ? 4 : 5); ++week)
        schedule(MARKET_REFRESH_ARR[week], "market6",
                 nextRefresh + (daysToFirst + week * DAYS_PER_WEEK) * SECONDS_PER_DAY);
}

void AndNotificationManager::tryKingChest()
{
    const Player& player = *Player::instance();
    // The stamp plus the chest's duration is the moment it is ready; taking off the server's time
    // leaves the milliseconds to wait.
    if (!player.controller.isKingChestAvailable())
        propose(KING_CHEST_TIMER_DONE, "kingChestOpened",
                player.chests.kingChestStamp.value() + player.controller.kingChest()->time - serverNow());
}

void AndNotificationManager::tryFreeChest()
{
    const Player& player = *Player::instance();
    // The reminder waits for two chests, hence twice the duration. With 4 hours for each and a
    // stamp one hour old, 7 hours are left.
    if (player.controller.getNumFreeChestsAvailable() < 2)
        propose(FREE_CHEST_ACCOMULATED, "freeChestOpened",
                player.chests.freeChestStamp.value() + 2.0 * player.controller.freeChest()->time - serverNow());
}

bool AndNotificationManager::canAddNotofication(int id) const
{
    const auto& weights = ControlLibrary::instance()->andNotificationsWeight;
    const auto pending = weights.find(_currentNotification);
    const auto candidate = weights.find(id);
    // The lower weight wins and a tie goes to the newcomer: with 3 pending, a candidate of 2 or 3
    // replaces it and one of 4 is refused. An id without a weight is accepted, as is anything when
    // nothing is pending.
    return _currentNotification == 0 || pending == weights.end() || candidate == weights.end() ||
           pending->second >= candidate->second;
}

void AndNotificationManager::propose(int id, std::string_view texts, double milliseconds)
{
    if (!canAddNotofication(id))
        return;
    // Goes through the ids from first to last, so this range must hold the reminders that exclude
    // each other.
    for (int single = CHEST_OPENED; single <= KING_CHEST_TIMER_DONE; ++single)
        LocalNotifications::instance().cancel(single);
    _currentNotification = id;
    schedule(id, texts, getNotificationTime(milliseconds));
}

void AndNotificationManager::tryCancelNotification(int id)
{
    // Another reminder may have taken the place since, and that one must stay. While the game is
    // inactive the plan is left alone.
    if (_currentNotification != id || !_actively)
        return;
    // Cleared before tryAll(), or the withdrawn reminder's weight would still turn away heavier
    // candidates.
    _currentNotification = 0;
    LocalNotifications::instance().cancel(id);
    tryAll();
}

void AndNotificationManager::cancelAll()
{
    LocalNotifications::instance().cancelAll();
    _currentNotification = 0;
}

void AndNotificationManager::onActivate()
{
    // The player is back and time has passed, so the plan is made anew from the present data.
    _actively = true;
    cancelAll();
    tryAll();
}

void AndNotificationManager::onDeactivate()
{
    _actively = false;
    // Kept until a notification is opened, so that onOpened() can tell a return to the running
    // game from a start.
    _beDeactivated = true;
}

void AndNotificationManager::onReceived()
{
    // A reminder that has been shown no longer holds the place, so the next one can be chosen.
    _currentNotification = 0;
    tryAll();
}

void AndNotificationManager::onOpened(const runtime::LocalNotification& notification)
{
    cancelAll();
    logger().logPAPI(fmt::format("resume from notification for {} {} while the game was closed", notification.id,
                                 notification.title));
    // Set before the main mode is activated, so that the screen is already chosen when the game
    // returns.
    GameSYS::preferedScreen = screenFor(notification.id);
    // Without a main mode the game is still starting, and will open the preferred screen by itself.
    if (_beDeactivated && MainModeManager::instance()) {
        MainModeManager::instance()->activateFromNotification();
        tryAll();
    }
    _beDeactivated = false;
}

} // namespace mq::game
