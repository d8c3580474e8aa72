/*
 * Carries out the player's actions by pairing each server request with the matching change to the
 * player's data. Some changes are made at once, before the request leaves, as when switching decks
 * or buying cards; others, such as upgrades and rewards, wait for the answer. Actions that must
 * not overlap first take a hold from beginAction(), which refuses while another is under way.
 * Prices, promises and drops are given the controller itself to act on, and its currency, card and
 * XP methods do the bookkeeping. A reward whose answer was lost is remembered by ticket and
 * matched later in takeUpLastDrop().
 */
#include "game/data/PlayerController.h"

#include "game/GameSYS.h"
#include "game/data/IPlayerFeedback.h"
#include "game/data/Player.h"
#include "game/data/PlayerControllerHold.h"
#include "game/lib/AchiLibrary.h"
#include "game/lib/AdaptedLibraries.h"
#include "game/lib/HackLibrary.h"
#include "game/lib/MarketLibrary.h"
#include "game/lib/RarityLibrary.h"
#include "game/model/drop/DropFactory.h"
#include "root/LaunchConfig.h"
#include "util/log/ILogger.h"

#include <fmt/format.h>

namespace mq::game {

namespace {

// An absent card becomes an empty optional, so a price that concerns no card can be told from one
// that does.
std::optional<int> idOf(const Ref<CardData>& card)
{
    return card ? std::optional(card->libId) : std::nullopt;
}

// Every id other than CURRENCY_GOLD selects the hard balance. The reference lets callers change
// the balance itself.
Bind& balanceOf(PlayerMoneyData& money, int currencyId)
{
    return currencyId == CURRENCY_GOLD ? money.soft : money.hard;
}

} // namespace

void PlayerController::load()
{
    // An automatic client gets no event handlers and fetches no replays here.
    if (app::LaunchConfig::instance().autoclient)
        return;
    _player.market.onTimerExpired.addHandler({this, &PlayerController::refreshMarket});
    _player.clan.onMessageListChange.addHandler({this, [this] { onMessageListChange.send(); }});
    serverEvents().onAchievement.addHandler({&_player.achievements, &PlayerAchiData::onAchievementAchieved});
    // Fetching replays pauses for the length of a battle: it stops at the start and resumes with
    // the result.
    serverEvents().onBattleStarted.addHandler({this, &PlayerController::stopGetReplayes});
    serverEvents().onBattleResult.addHandler({this, &PlayerController::startGetReplayes});
    startGetReplayes();
}

// Gives null while another action is under way; callers must test for it and leave without
// changing anything.
Ref<PlayerController::Hold> PlayerController::beginAction()
{
    return _actionInProgress ? nullptr : holdBusyFlag();
}

// Sets the flag without asking, for work that may not be refused, such as the timed market
// refresh. Until the hold is released, beginAction() turns other actions away.
Ref<PlayerController::Hold> PlayerController::holdBusyFlag()
{
    _actionInProgress = true;
    return create<Hold>(Handler<>(this, [this] {
        _actionInProgress = false;
        onActionEnded.send();
    }));
}

Ref<PlayerController::Hold> PlayerController::blockInput(const std::string& reason)
{
    const Ref<IPlayerFeedback>& feedback = GameSYS::playerFeedback;
    feedback->block(reason);
    // The handler keeps the very object that was blocked, so the unblocking reaches it even if
    // GameSYS::playerFeedback has been replaced meanwhile. Both calls use the same reason.
    return create<Hold>(Handler<>(feedback, [blocked = feedback.get(), reason] { blocked->unBlock(reason); }));
}

double PlayerController::currency(int currencyId) const
{
    return balanceOf(_player.money, currencyId).value();
}

void PlayerController::addCurrency(int currencyId, double amount)
{
    balanceOf(_player.money, currencyId).add(amount);
}

int PlayerController::cardCopies(int cardId) const
{
    // The record is used untested, so the id must be of a kind that the collection holds.
    return _player.cards.getCardByID(cardId)->count.intValue();
}

void PlayerController::addCardCopies(int cardId, int count)
{
    // Taking copies away only lowers the count, whereas gaining them goes through addCard(), as
    // with any newly received card.
    if (count < 0)
        _player.cards.getCardByID(cardId)->count.add(count);
    else
        _player.cards.addCard(CardAdaptedLibrary::instance()->require(cardId), count);
}

void PlayerController::addXP(int amount)
{
    _player.level.addXP(amount);
}

bool PlayerController::isAffordable(const Ref<BasePriceItem>& price, const Ref<CardData>& card) const
{
    return price->isAffordable(*this, idOf(card));
}

void PlayerController::applyPrice(const Ref<BasePriceItem>& price, const Ref<CardData>& card)
{
    price->pay(*this, idOf(card));
}

void PlayerController::applyPromise(const Ref<BasePromiseItem>& promise)
{
    promise->apply(*this);
}

void PlayerController::applyDrop(const Ref<BaseDropItem>& drop)
{
    drop->apply(*this);
}

// Finds the cost by comparing balances, whatever kind of price it is: gold going from 500 to 380
// gives a charge of 120 gold and 0 crystals. Card copies taken by a price are not part of it.
PlayerController::Charge PlayerController::charge(const Ref<BasePriceItem>& price)
{
    const Charge before{_player.money.soft.value(), _player.money.hard.value()};
    applyPrice(price);
    return {before.gold - _player.money.soft.value(), before.crystals - _player.money.hard.value()};
}

// Adds the amounts instead of restoring the old balances, so income from the meantime survives:
// after a charge of 120 from 500 and a gain of 50, giving back leads from 430 to 550.
void PlayerController::giveBack(const Charge& charge)
{
    if (charge.gold != 0)
        _player.money.soft.add(charge.gold);
    if (charge.crystals != 0)
        _player.money.hard.add(charge.crystals);
}

void PlayerController::refreshMarket()
{
    // The closure owns the hold, so other actions stay refused while the answer is awaited.
    // postLoad() has to follow load().
    sendRequest("market.get", Value::object(), {this, [this, action = holdBusyFlag()](const Result& result) {
                                                    action->release();
                                                    _player.market.load(result.data);
                                                    _player.market.postLoad();
                                                }});
}

// Takes effect locally at once and needs no hold; nothing here waits for the answer.
void PlayerController::switchDeck(int index)
{
    _player.cards.switchDeck(index);
    sendRequest("deck.choose", Value::object({{"index", index}}));
}

void PlayerController::swapCard(const Ref<CardData>& data, int index)
{
    const Ref<Hold> action = beginAction();
    if (!action)
        return;
    const Value params = Value::object({{"index", index}, {"cardId", data->libId}});
    // The deck changes before the request leaves, so there is nothing left to do on success and
    // the handler is empty.
    _player.cards.swapCard(data, index);
    sendGuarded(action, "deck.change", params, [] {});
}

void PlayerController::copyDeck(const CardList& cards, int index)
{
    Value ids = Value::array();
    for (const Ref<CardData>& card : cards)
        ids.push(card->libId);
    // Unlike swapCard(), this leaves the deck alone until the answer comes. The list and index are
    // captured by value because the caller's may be gone by then.
    sendRequest("deck.copy", Value::object({{"current", index}, {"cards", ids}}), {this, [this, cards, index] {
                                                                                       _player.cards.copyToDeck(cards,
                                                                                                                index);
                                                                                       onDeckCopySuccess.send();
                                                                                   }});
}

void PlayerController::buyCard(const Ref<MarketCardData>& card, int count)
{
    const Ref<Hold> action = beginAction();
    if (!action)
        return;
    // Cut to a whole number once, so 99.9 becomes 99, and that same number is checked, deducted
    // and given back.
    const int price = trunc32(card->getPrice(count));
    Bind& gold = _player.money.soft;
    // All conditions are tested before the first change, so a throw leaves balance, market and
    // collection untouched.
    if (price > gold.value() || !_player.market.isAvailable() || !card->isAvailable())
        throw Error(fmt::format("Can't buy card {} {} {} {}", price, numberToString(gold.value()),
                                _player.market.isAvailable(), card->isAvailable()));

    const Ref<battle::CardLibItem> kind = card->card;
    const Ref<CardData> owned = _player.cards.getCardByID(kind->id);
    // The card's two flags are copied now, because addCard() below may change them and
    // takeBackCard() needs the former ones. The gold is returned as an amount, which keeps
    // whatever else was earned in between.
    const auto giveBackCopies = [this, card, count, price, id = kind->id, had = owned->playerHas,
                                 wasNew = owned->isNew] {
        card->onRefused(count);
        _player.money.soft.add(price);
        _player.cards.takeBackCard(id, count, had, wasNew);
    };
    // Taken before the request leaves, so that a call which a halted queue drops at once has something to give back.
    card->onBought(count);
    gold.add(-price);
    _player.cards.addCard(*kind, count);
    sendGuarded(action, "card.buy", Value::object({{"id", kind->id}, {"count", count}}), [] {}, {this, giveBackCopies});
}

// False means only that another action is under way. True means that the request was sent, not
// that the upgrade was granted; onSuccess tells that. A card at its last level, or one too dear,
// throws.
bool PlayerController::upgradeCard(const Ref<CardData>& card, const Handler<>& onSuccess)
{
    const Ref<Hold> action = beginAction();
    if (!action)
        return false;
    if (!card->nextUpgrade() || !isAffordable(card->upgradePrice(), card))
        throw Error(fmt::format("Upgrade is not affordable {}", card->libId));

    // Copied before sending, so that the answer applies the very price and promise that were
    // checked here, although the level may read differently by then.
    const RarityLevel upgrade = *card->nextUpgrade();
    sendGuarded(action, "card.upgrade", Value::object({{"id", card->libId}}), [this, card, upgrade, onSuccess] {
        applyPrice(upgrade.price, card);
        applyPromise(upgrade.promise);
        card->level.add(1);
        onCardsChange.send();
        onSuccess();
    });
    return true;
}

void PlayerController::marketGoldBuy(const Ref<MarketLibItem>& marketItem)
{
    // The closure holds the input block until the answer arrives, and releases it before the
    // reward is shown.
    const auto onAnswer = [this, marketItem, block = blockInput("PC.marketGoldBuy")] {
        block->release();
        applyPrice(marketItem->price);
        applyPromise(marketItem->drop);
        GameSYS::playerFeedback->showGoldReward(trunc32(marketItem->drop->getGoldPromise()->value));
    };
    // The ticket goes to the server with the purchase and, if no answer comes, into
    // _unansweredDrop. That is how takeUpLastDrop() can tell whether this purchase went through.
    const std::string ticket = newTicket();
    const Handler<> onDropped(
        this, [this, marketItem, ticket] { _unansweredDrop = UnansweredDrop{.ticket = ticket, .pack = marketItem}; });
    sendRequest("market.buy", Value::object({{"id", marketItem->id}, {"ticket", ticket}}), {this, onAnswer}, onDropped);
}

void PlayerController::takeUpLastDrop(const Value& lastDrop)
{
    // The remembered drop is cleared whatever follows, so it is matched once at most; a different
    // ticket means that the server's last drop was another one.
    const std::optional<UnansweredDrop> lost = std::exchange(_unansweredDrop, std::nullopt);
    if (!lost || lastDrop["ticket"].toString() != lost->ticket)
        return;
    logger().log(fmt::format("The reward of {} was granted without an answer", lost->ticket));
    // A pack marks a market purchase, and without one the drop came from a chest. Either way the
    // reward is only presented: no price or promise is applied here.
    if (lost->pack)
        GameSYS::playerFeedback->showGoldReward(trunc32(lost->pack->drop->getGoldPromise()->value));
    else
        onLostChestDropFound.send(lost->chestId, DropFactory::parseDrop(lastDrop["drop"]));
}

void PlayerController::hack(int id, const Handler<>& callback)
{
    sendRequest("hack", Value::object({{"id", id}}), {this, [this, id, callback] {
                                                          applyPromise(HackLibrary::instance()->getItem(id)->drop);
                                                          callback();
                                                      }});
}

void PlayerController::requestAchievementDrop(int id, const Handler<>& callback)
{
    const Ref<Hold> action = beginAction();
    if (!action)
        return;
    sendGuarded(action, "achievement.drop", Value::object({{"id", id}}), [this, id, callback] {
        // The number of levels already claimed is also the index of the next: with 2 claimed,
        // levels.at(2) is the third level. It is read before notifyDropDroppped() records the new
        // claim.
        const int claimed = _player.achievements.getItem(id)->dropped;
        applyPromise(AchiLibrary::instance()->getItem(id)->levels.at(claimed).promise);
        _player.achievements.notifyDropDroppped(id);
        callback();
    });
}

// The callback runs after the new data is loaded, so it may read it. No hold is taken, so a
// refresh neither waits for other actions nor hinders them.
void PlayerController::refreshAchievementData(const Handler<>& callback, const Handler<>& onDropped)
{
    const auto onAnswer = [this, callback](const Result& result) {
        _player.achievements.load(result.data);
        callback();
    };
    sendRequest("achievement.get", Value::object(), {this, onAnswer}, onDropped);
}

} // namespace mq::game
