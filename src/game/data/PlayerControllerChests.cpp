/*
 * Tells which chests the player may open, start or buy, and carries out those actions. An action
 * takes a hold from beginAction, checks its precondition, sends a request and updates slots and
 * stamps only from a successful answer. Openings and purchases first announce the chest through
 * onChestDropRequested; then either receiveChestDrop credits the reward and announces it, or
 * onChestDropCanceled ends the wait. Each of these requests carries a ticket, kept in
 * _unansweredDrop when its answer is lost.
 */
#include "game/data/Player.h"
#include "game/data/PlayerControllerHold.h"
#include "game/lib/ArenaLibrary.h"
#include "game/lib/ChestLibrary.h"
#include "game/model/drop/DropFactory.h"
#include "sapi/IBaseSAPI.h"
#include "util/log/ILogger.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace mq::game {

namespace {

/// A chest that was never opened has waited long enough.
double timeSince(const Bind& stamp)
{
    // NaN has to be caught here: it compares false with everything, so the chest would never count
    // as ready.
    return std::isnan(stamp.value()) ? Infinity : serverNow() - stamp.value();
}

Value slotParams(const DefaultChest& chest)
{
    return Value::object({{"index", chest.index}});
}

} // namespace

Ref<ChestLibItem> PlayerController::arenaChest(std::string_view type) const
{
    // The first chest of the type wins. Callers read the result's time or id without a null check,
    // so the library must hold a free and a king chest for each usual arena.
    for (const auto& chest : ChestLibrary::instance()->getChestsByArena(_player.rate.getCurrentUsualArena()->id))
        if (chest->type == type)
            return chest;
    return nullptr;
}

Ref<ChestLibItem> PlayerController::freeChest() const
{
    return arenaChest(ChestLibrary::TYPE_FREE);
}

Ref<ChestLibItem> PlayerController::kingChest() const
{
    return arenaChest(ChestLibrary::TYPE_KING);
}

bool PlayerController::canOpenFreeChest() const
{
    return timeSince(_player.chests.freeChestStamp) > freeChest()->time;
}

int PlayerController::getNumFreeChestsAvailable() const
{
    const double waited = timeSince(_player.chests.freeChestStamp);
    const double period = freeChest()->time;
    // Each comparison adds 0 or 1: with a period of 100, a wait of 150 gives 1, while 200 or more
    // gives 2, as does a chest never opened. A larger MAX_FREE_CHESTS would only move the second
    // threshold, not raise the result above 2.
    return (waited >= period) + (waited >= MAX_FREE_CHESTS * period);
}

bool PlayerController::isKingChestAvailable() const
{
    return timeSince(_player.chests.kingChestStamp) >= kingChest()->time;
}

bool PlayerController::canOpenKingChest() const
{
    return _player.chests.kingChestStars.value() >= PlayerChestData::NUM_STARS && isKingChestAvailable();
}

bool PlayerController::canOpenDefaultChest(int index) const
{
    const Ref<DefaultChest> chest = _player.chests.chestAt(index);
    // An empty slot gives false, and so does a chest with exactly 0 left.
    return chest && chest->timeLeft() < 0;
}

bool PlayerController::defaultChestIsOpened() const
{
    return _player.chests.isChestRunning();
}

std::vector<Ref<ChestLibItem>> PlayerController::getAvailableMarketChests() const
{
    logger().log(fmt::format("player arana id on market = {}", _player.rate.arena()->id));
    auto chests = ChestLibrary::instance()->getChestsByArena(_player.rate.getCurrentUsualArena()->id);
    std::erase_if(chests, [](const auto& chest) { return chest->type != ChestLibrary::TYPE_PAID; });
    // Chests with equal card counts keep their library order. The promise is read unchecked, so a
    // paid chest must have one.
    std::ranges::stable_sort(chests, {}, [](const auto& chest) { return chest->cardPromise->count; });
    return chests;
}

void PlayerController::onChestDroppped(int id, int index)
{
    _player.chests.addDefaultChest(id, index);
}

void PlayerController::addStars(int count)
{
    logger().log(fmt::format("add chest stars {}", count));
    if (count > 0)
        _player.chests.kingChestStars.add(count);
}

void PlayerController::receiveChestDrop(const Result& result)
{
    const Ref<BaseDropItem> drop = DropFactory::parseDrop(result.data.getValue("drop"));
    applyDrop(drop);
    onChestDropReceived.send(drop);
}

// The count separates tickets made at the same clock value: at 5000, the first two are "5000.1"
// and "5000.2".
std::string PlayerController::newTicket()
{
    // The server keeps the latest across restarts of the game, whose count starts again: the clock tells them apart.
    return fmt::format("{:.0f}.{}", serverNow(), ++_ticketCount);
}

void PlayerController::sendChestOpening(const Ref<Hold>& action, int chestId, const char* method, Value params,
                                        const Handler<const Result&>& onAnswer, const Handler<>& onRefused)
{
    // The callback keeps the action held until the answer has been worked through, so a guarded
    // action started during onAnswer does nothing.
    const sapi::SAPICallback callback(this, [action, onAnswer](const Result& result) {
        onAnswer(result);
        action->release();
    });
    const std::string ticket = newTicket();
    params.set("ticket", ticket);
    // Remembers the same ticket that was sent, so the reconnect can match it. onRefused runs
    // before the cancel signal, so a purchase is already refunded when listeners hear of it.
    const Handler<> onDropped(this, [this, onRefused, chestId, ticket] {
        _unansweredDrop = UnansweredDrop{.ticket = ticket, .chestId = chestId};
        onRefused();
        onChestDropCanceled.send();
    });
    // Without options a call is never timed; these keep it so.
    sapi::SAPIOptions options{.dropCallback = onDropped, .needCheckTimeout = false};
    AppSYS::sapi->pushRequest(sapi::SAPIRequest(method, std::move(params)), callback, options);
}

void PlayerController::buyChest(const Ref<ChestLibItem>& chest)
{
    const Ref<Hold> action = beginAction();
    if (!action)
        return;
    const int id = chest->id;
    if (!isAffordable(chest->price))
        throw Error(fmt::format("Can't buy chest {}", id));
    // Paid before the request leaves, unlike forceOpen, which pays on the answer. The refusal
    // handler below keeps the exact amounts to give back.
    const Charge taken = charge(chest->price);
    onChestDropRequested.send(id);
    sendChestOpening(action, id, "chest.buy", Value::object({{"id", id}}), {this, &PlayerController::receiveChestDrop},
                     {this, [this, taken] { giveBack(taken); }});
}

void PlayerController::openFreeChest()
{
    const Ref<Hold> action = beginAction();
    if (!action)
        return;
    if (!canOpenFreeChest())
        throw Error("Can't open free chest");
    onChestDropRequested.send(freeChest()->id);
    sendChestOpening(action, freeChest()->id, "chest.freeOpen", Value::object(),
                     {this, [this](const Result& result) {
                          receiveChestDrop(result);
                          const double stamp = result.data.getNumber("stamp");
                          // The stamp is the server's, not the local clock's, and is set before
                          // the two notifications below, so that their listeners count the wait
                          // from it.
                          _player.chests.freeChestStamp.setValue(stamp);
                          logger().log(fmt::format("free chest taken at {:.0f} stamp is {:.0f}", serverNow(), stamp));
                          onFreeChestOpened.send();
                          _player.chests.notifyFreeChestOpened();
                      }});
}

void PlayerController::openKingChest()
{
    const Ref<Hold> action = beginAction();
    if (!action)
        return;
    if (!canOpenKingChest())
        throw Error("Can't open sphere chest");
    onChestDropRequested.send(kingChest()->id);
    sendChestOpening(action, kingChest()->id, "chest.kingOpen", Value::object(),
                     {this, [this](const Result& result) {
                          receiveChestDrop(result);
                          const double stamp = result.data.getNumber("stamp");
                          _player.chests.kingChestStamp.setValue(stamp);
                          logger().log(
                              fmt::format("kingChestStamp.value = {:.0f} currentTimeInMS = {:.0f} kingChest.time = {}",
                                          stamp, serverNow(), kingChest()->time));
                          _player.chests.notifyKingChestOpen();
                      }});
}

void PlayerController::startDefaultChest(const Ref<DefaultChest>& chest)
{
    const Ref<Hold> action = beginAction();
    if (!action)
        return;
    if (_player.chests.isChestRunning())
        throw Error("Another chest is running");
    // The input block is created together with the closure, before the request leaves, and is
    // lifted once the answer has been applied.
    sendGuarded(action, "chest.start", slotParams(*chest), [this, chest, block = blockInput("PC.startDefaultChest")] {
        // Unlocking counts from the answer, not from the tap; the stamp must be in place before
        // listeners are notified.
        chest->stamp = serverNow();
        _player.chests.notifyChestStarted(chest);
        block->release();
    });
}

void PlayerController::openDefaultChest(Ref<DefaultChest> chest)
{
    const Ref<Hold> action = beginAction();
    if (!action)
        return;
    // The test goes by index, so it looks at the chest now in that slot rather than at the one
    // passed in.
    if (!canOpenDefaultChest(chest->index))
        throw Error(fmt::format("Can't open default chest,{},{},{},{:.0f}", chest->id, chest->index,
                                numberToString(chest->stamp), serverNow()));
    onChestDropRequested.send(chest->lib->id);
    sendChestOpening(action, chest->lib->id, "chest.open", slotParams(*chest),
                     {this, [this, chest](const Result& result) {
                          receiveChestDrop(result);
                          _player.chests.notifyChestOpened(chest);
                      }});
}

void PlayerController::forceOpen(Ref<DefaultChest> chest)
{
    const Ref<Hold> action = beginAction();
    if (!action)
        return;
    // Read once and captured, so the amount checked is the amount taken: a price of 18 here takes
    // 18 on the answer, whatever the chest would cost by then.
    const int price = _player.chests.getChestForcePrice(chest);
    if (_player.money.hard.value() < price)
        throw Error(fmt::format("Can't force open chest,{},{},{}", chest->id, price, _player.money.hard.intValue()));
    onChestDropRequested.send(chest->lib->id);

    const std::string ticket = newTicket();
    const auto onAnswer = [this, action, chest, price, ticket](const Result& result) {
        if (const auto& error = result.error) {
            onChestDropCanceled.send();
            const bool isAlreadyOpen = error->code == "511" && error->type == "UserError.ChestAlreadyOpen";
            // A lost connection leaves the ticket for the reconnect, an already opened chest only
            // cancels the reveal, and any other error is fatal. Nothing has been paid at this
            // point, so none of them needs a refund.
            if (isLostWithConnection(*error))
                _unansweredDrop = UnansweredDrop{.ticket = ticket, .chestId = chest->lib->id};
            else if (!isAlreadyOpen)
                raiseFatalError(error->toString());
        } else {
            _player.chests.notifyChestForced(chest);
            _player.money.hard.add(-price);
            // Emptied after notifyChestForced, so the chest is still in its slot during that call,
            // and before the drop is announced. The captured reference keeps the chest usable
            // afterwards.
            _player.chests.defaultChestSlots.at(chest->index).reset();
            receiveChestDrop(result);
        }
        action->release();
    };
    Value params = slotParams(*chest);
    params.set("ticket", ticket);
    sendFallibleRequest("chest.forceOpen", std::move(params), {this, onAnswer});
}

} // namespace mq::game
