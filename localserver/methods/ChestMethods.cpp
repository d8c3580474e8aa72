// The slot chests, the free chest, the king chest and those of the market.

#include "localserver/methods/Methods.h"
#include "localserver/model/Loot.h"

namespace mq::server {

namespace {

using game::ChestLibItem;
using game::ChestLibrary;

constexpr int KING_CHEST_STARS = 10;
constexpr int MAX_FREE_CHESTS = 2;
constexpr int ALREADY_OPEN_CODE = 511;
constexpr const char* NOT_READY = "The chest is not ready";

Value open(const Call& call, const ChestLibItem& chest)
{
    const Value drop = grantChest(call.server.content, call.server.random, call.editPlayer(), chest);
    noteLastDrop(call, Value::object({{"chest", chest.id}, {"drop", drop}}));
    return Value::object({{"drop", drop}});
}

// The reference points into the player's slots, so it must not be used after the slot has been
// erased.
Account::SlotChest& slotOf(const Call& call)
{
    auto& chests = call.editPlayer().chests;
    const auto slot = chests.find(call.params.getInt("index"));
    require(slot != chests.end(), "The slot holds no chest");
    return slot->second;
}

const ChestLibItem& kindOf(const Call& call, const Account::SlotChest& chest)
{
    return *call.server.content.chests.getItem(chest.id);
}

// A chest without a stamp has not been started, and so is never unlocked.
bool isUnlocked(const Call& call, const Account::SlotChest& chest)
{
    return chest.stamp && hasCome(*chest.stamp + kindOf(call, chest).time);
}

// Does not ask whether the chest may be opened: callers check or charge first. The kind is looked
// up before the erasing, which destroys the slot's chest, and it stays valid because it belongs to
// the content.
Value emptySlot(const Call& call)
{
    const ChestLibItem& kind = kindOf(call, slotOf(call));
    call.editPlayer().chests.erase(call.params.getInt("index"));
    return open(call, kind);
}

void startUnlocking(Call& call)
{
    // Only one chest runs at a time. One that has finished but is still unopened does not block
    // the next.
    for (const auto& [index, chest] : call.player().chests)
        require(!chest.stamp || isUnlocked(call, chest), "Another chest is running");
    Account::SlotChest& chest = slotOf(call);
    require(!chest.stamp, "The chest is unlocked already");
    chest.stamp = now();
}

Value openUnlocked(Call& call)
{
    require(isUnlocked(call, slotOf(call)), NOT_READY);
    return emptySlot(call);
}

Value forceOpen(Call& call)
{
    const Account::SlotChest& chest = slotOf(call);
    const ChestLibItem& kind = kindOf(call, chest);
    // A chest that was never started counts as starting now, so its whole time is left. One of 3
    // hours that was started an hour ago has 2 hours left, and its price follows from those.
    const double timeLeft = chest.stamp.value_or(now()) + kind.time - now();
    // Refused before the charge, so that nobody pays crystals for a chest that has become free to
    // open.
    if (chest.stamp && timeLeft <= 0)
        throw ApiError("UserError.ChestAlreadyOpen", "The chest has unlocked by itself", ALREADY_OPEN_CODE);
    charge(call.editPlayer(), game::CURRENCY_CRYSTAL, chest.stamp ? kind.forcePriceAt(timeLeft) : kind.forcePrice);
    return emptySlot(call);
}

Value openTimed(const Call& call, const ChestLibItem& chest, double newStamp)
{
    Value answer = open(call, chest);
    answer.set("stamp", newStamp);
    return answer;
}

Value openFree(Call& call)
{
    Account& player = call.editPlayer();
    const ChestLibItem& chest = call.server.content.chestOf(player.arenaId(), ChestLibrary::TYPE_FREE);
    const double period = chest.time;
    require(hasCome(player.freeChestStamp + period), NOT_READY);
    // The stamp moves on by one period, not to the present, so unused time is saved up, but for
    // two chests at most. With a period of 4 hours, a stamp at 0 and the time at 20, the stamp
    // becomes 12 + 4 = 16. A second chest can be opened at once, which moves it to 20, and the
    // third comes at 24.
    player.freeChestStamp = std::max(player.freeChestStamp, now() - MAX_FREE_CHESTS * period) + period;
    return openTimed(call, chest, player.freeChestStamp);
}

Value openKing(Call& call)
{
    Account& player = call.editPlayer();
    const ChestLibItem& chest = call.server.content.chestOf(player.arenaId(), ChestLibrary::TYPE_KING);
    // Both conditions must hold, the stars and the waiting time. Of 13 stars 3 remain, but the
    // time starts again from now, so waiting longer saves up nothing.
    require(player.kingChestStars >= KING_CHEST_STARS && hasCome(player.kingChestStamp + chest.time), NOT_READY);
    player.kingChestStars -= KING_CHEST_STARS;
    player.kingChestStamp = now();
    return openTimed(call, chest, player.kingChestStamp);
}

Value buy(Call& call)
{
    const ChestLibItem& chest = call.item(call.server.content.chests);
    // A chest without a price is not sold to anybody. An administrator is spared only the arena
    // condition.
    require(chest.price && (chest.arenaId <= call.player().arenaId() || call.isAdministrator),
            "The chest is not on sale");
    charge(call.editPlayer(), *chest.price);
    return open(call, chest);
}

} // namespace

void installChestMethods(Server& server)
{
    server.methods.insert({
        {"chest.start", {Access::Player, startUnlocking}},
        {"chest.open", {Access::Player, openUnlocked}},
        {"chest.forceOpen", {Access::Player, forceOpen}},
        {"chest.freeOpen", {Access::Player, openFree}},
        {"chest.kingOpen", {Access::Player, openKing}},
        {"chest.buy", {Access::Player, buy}},
    });
}

} // namespace mq::server
