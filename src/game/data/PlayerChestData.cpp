/*
 * Keeps the chest slots and the free and king chest stamps in step with the server, and announces
 * through signals when something opens, starts or becomes ready. load() fills the slots and starts
 * the timers; afterwards the notify methods apply single accepted changes, while resync() compares
 * a whole server record with the slots and replays the differences through the same methods. Two
 * kinds of timer run on one-second delayed calls: the free and king chest watches ask the
 * controller again at each step, whereas the slot countdown carries its remaining seconds from
 * call to call. A stamp has to be stored before its watch or countdown is started.
 */
#include "game/data/PlayerChestData.h"

#include "game/data/PlayerController.h"
#include "game/data/Server.h"
#include "game/lib/ChestLibrary.h"
#include "util/log/ILogger.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <optional>

namespace mq::game {

namespace {

constexpr double TIMER_STEP_SECONDS = 1;
constexpr int VISIBLE_SLOTS = 4;

bool isTutorChest(const Ref<DefaultChest>& chest)
{
    return chest && chest->lib->type == ChestLibrary::TYPE_TUTORIAL;
}

} // namespace

// An unset stamp is NaN, and NaN > 0 is false, so NaN and 0 both count as not started.
bool DefaultChest::isStarted() const
{
    return stamp > 0;
}

// With a stamp of 1000, a lib time of 5000 and a server clock of 4000, 2000 ms are left; at 7000
// the result is -1000. The NaN for an unstarted chest makes isRunning() false without a separate
// test.
double DefaultChest::timeLeft() const
{
    return isStarted() ? stamp + lib->time - serverNow() : NaN;
}

void PlayerChestData::load(const DataProxy& game)
{
    for (const DataProxy& record : game.getList("chests"))
        if (const Ref<DefaultChest> chest = addDefaultChest(record.getInt("id"), record.getInt("index")))
            chest->stamp = record.getNumber("stamp", true, NaN);
    freeChestStamp.setValue(game.getNumber("freeChest.stamp", true, NaN));
    kingChestStamp.setValue(game.getNumber("kingChest.stamp", true, NaN));
    kingChestStars.setValue(game.getNumber("kingChest.stars"));

    // A king chest that is already available sends no onKingChestTimeDone during loading; the
    // watch starts only when there is something to wait for. The free chests below follow the same
    // rule.
    if (!_controller.isKingChestAvailable())
        watchKingChest();
    // The stamps must be in the slots by now, since the countdown looks for a chest with time
    // left.
    startCountdown();
    if (_controller.getNumFreeChestsAvailable() < PlayerController::MAX_FREE_CHESTS)
        watchFreeChests();
}

void PlayerChestData::resync(const DataProxy& game)
{
    // Sorting the records by slot first lets the loop below see an empty server slot as a missing
    // record. Indexes out of range are dropped, and of two records for one slot the later wins.
    std::array<std::optional<DataProxy>, NUM_SLOTS> records;
    for (const DataProxy& record : game.getList("chests"))
        if (const int index = record.getInt("index"); index >= 0 && index < NUM_SLOTS)
            records[index] = record;

    for (int index = 0; index < NUM_SLOTS; ++index) {
        const Ref<DefaultChest> held = defaultChestSlots[index];
        const std::optional<DataProxy>& record = records[index];
        const double stamp = record ? record->getNumber("stamp", true, NaN) : NaN;
        const bool isStarted = !std::isnan(stamp) && stamp > 0;
        // A chest never stops unlocking: a held one that has begun, where the server's has not, was opened and
        // another of its kind took the slot.
        if (held && (!record || record->getInt("id") != held->id || (held->isStarted() && !isStarted))) {
            // Whether it was opened once unlocked or opened at once, it is gone; this also stops its countdown.
            notifyChestForced(held);
            defaultChestSlots[index].reset();
        }
        if (!record)
            continue;
        // Reached with an empty slot, either from before or just cleared. If the kind is unknown
        // the slot stays empty, and the null test below skips it.
        if (!defaultChestSlots[index] && addDefaultChest(record->getInt("id"), index))
            defaultChestSlots[index]->stamp = stamp;
        const Ref<DefaultChest>& chest = defaultChestSlots[index];
        if (!chest || !isStarted)
            continue;
        // The server's stamp holds also for a chest that was seen unlocking: it is the one that the server counts.
        const bool wasStarted = chest->isStarted();
        // The stamp goes in before the notification, because notifyChestStarted() starts a
        // countdown from timeLeft(). A chest that was already started only has its stamp corrected
        // and is not announced again.
        chest->stamp = stamp;
        if (!wasStarted)
            notifyChestStarted(chest);
    }

    const double freeStamp = game.getNumber("freeChest.stamp", true, NaN);
    // NaN differs from every number, itself included, so a missing stamp would pass the comparison
    // alone and has to be excluded. For the same reason a first opening is noticed when the held
    // stamp is still NaN.
    if (!std::isnan(freeStamp) && freeStamp != freeChestStamp.value()) {
        freeChestStamp.setValue(freeStamp);
        notifyFreeChestOpened();
    }
    const double kingStamp = game.getNumber("kingChest.stamp", true, NaN);
    kingChestStars.setValue(game.getNumber("kingChest.stars"));
    if (!std::isnan(kingStamp) && kingStamp != kingChestStamp.value()) {
        kingChestStamp.setValue(kingStamp);
        // notifyKingChestOpen() is not used here: it would deduct NUM_STARS from the star count
        // just taken from the record.
        watchKingChest();
        onKingChestOpened.send();
    }
}

Ref<DefaultChest> PlayerChestData::addDefaultChest(int id, int index)
{
    const Ref<ChestLibItem> lib = ChestLibrary::instance()->getItem(id);
    if (!lib || index < 0 || index >= NUM_SLOTS) {
        logger().logWarning(fmt::format("Skipped chest {} in slot {}: no such kind or slot", id, index));
        return nullptr;
    }
    return defaultChestSlots[index] = create<DefaultChest>(id, index, lib);
}

Ref<DefaultChest> PlayerChestData::chestAt(int index) const
{
    return index >= 0 && index < NUM_SLOTS ? defaultChestSlots[index] : nullptr;
}

void PlayerChestData::notifyChestOpened(const Ref<DefaultChest>& chest)
{
    // The caller may have passed the slot itself.
    const Ref<DefaultChest> opened = chest;
    // The slot is emptied before the signal, so receivers already find it free; at() throws for an
    // index outside the slots.
    defaultChestSlots.at(opened->index).reset();
    onChestOpened.send(opened);
}

void PlayerChestData::notifyChestStarted(const Ref<DefaultChest>& chest)
{
    onChestStarted.send(chest);
    startCountdown();
}

void PlayerChestData::notifyChestForced(const Ref<DefaultChest>& chest)
{
    // The countdown belongs to one chest, so forcing a different one leaves it running. The slot
    // itself is not cleared here, unlike in notifyChestOpened().
    if (chest == _countedChest)
        delayedCalls().kill(_countdownStep);
    onChestForced.send(chest);
}

void PlayerChestData::notifyKingChestOpen()
{
    kingChestStars.add(-NUM_STARS);
    watchKingChest();
    onKingChestOpened.send();
}

void PlayerChestData::notifyFreeChestOpened()
{
    watchFreeChests();
}

// An unstarted chest has no time left to price, as timeLeft() is NaN, so it costs the kind's full
// forcePrice.
int PlayerChestData::getChestForcePrice(const Ref<DefaultChest>& chest) const
{
    return chest->isStarted() ? chest->lib->forcePriceAt(chest->timeLeft()) : chest->lib->forcePrice;
}

Ref<DefaultChest> PlayerChestData::getTutorChest() const
{
    const auto found = std::ranges::find_if(defaultChestSlots, isTutorChest);
    return found == defaultChestSlots.end() ? nullptr : *found;
}

bool PlayerChestData::checkFullTutorChest() const
{
    return std::ranges::count_if(defaultChestSlots, isTutorChest) == VISIBLE_SLOTS;
}

// The first running chest in slot order is taken; one whose time is up does not count.
Ref<DefaultChest> PlayerChestData::runningChest() const
{
    for (const Ref<DefaultChest>& chest : defaultChestSlots)
        if (chest && chest->isRunning())
            return chest;
    return nullptr;
}

// Sends the signal at once, within the call, when the chest is already available; otherwise it
// tries again a second later.
void PlayerChestData::watchKingChest()
{
    if (_controller.isKingChestAvailable())
        onKingChestTimeDone.send();
    else
        delayedCalls().create(TIMER_STEP_SECONDS, {this, &PlayerChestData::watchKingChest});
}

void PlayerChestData::watchFreeChests()
{
    if (_controller.getNumFreeChestsAvailable() >= PlayerController::MAX_FREE_CHESTS)
        onFreeChestTimeDone.send();
    else
        delayedCalls().create(TIMER_STEP_SECONDS, {this, &PlayerChestData::watchFreeChests});
}

void PlayerChestData::startCountdown()
{
    if (const Ref<DefaultChest> chest = runningChest()) {
        _countedChest = chest;
        countDown(chest->timeLeft() / 1000);
    }
}

// Started with 2.5, it runs on with 1.5, 0.5 and -0.5 and sends the signal at the last, three
// steps later. Each step stores its new handle, so that notifyChestForced() can kill the pending
// one.
void PlayerChestData::countDown(double seconds)
{
    if (seconds > 0)
        _countdownStep = delayedCalls().create(TIMER_STEP_SECONDS,
                                               {this, [this, seconds] { countDown(seconds - TIMER_STEP_SECONDS); }});
    else
        onChestTimeDone.send();
}

} // namespace mq::game
