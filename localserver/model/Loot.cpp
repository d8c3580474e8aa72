/*
 * Turns a promise into concrete amounts, credits them to an account and returns the list of them.
 * A chest first gets its card pool, then goes the way of a plain drop: a card part is divided into
 * one share for each rarity, and the shares are cut into stacks. The finished list is itself what
 * gets applied to the account, so the two cannot differ. Everything draws from the one generator
 * passed along, so adding, dropping or reordering a draw changes all later results of the same
 * seed.
 */
#include "localserver/model/Loot.h"

#include "localserver/model/Content.h"

namespace mq::server {

namespace {

using game::DropFactory;

/// One rarity's part of a card drop.
struct Share {
    std::vector<int> cardIds;
    int count = 0;
    int maxCount = 0;
    int weight = 0;
};

// A full share weighs nothing. With weights 70, 25 and 5 and the second share full, the total is
// 75; a draw of 0.95 gives 71.25, the first share leaves 1.25, the second changes nothing, and the
// third takes it below zero and is chosen. When no share has room, the total is 0 and the result
// is null.
Share* drawShareWithRoom(Random& random, std::vector<Share>& shares)
{
    const auto weightOf = [](const Share& share) { return share.count < share.maxCount ? share.weight : 0; };
    int total = 0;
    for (const Share& share : shares)
        total += weightOf(share);

    double remaining = random.getNumber() * total;
    for (Share& share : shares) {
        remaining -= weightOf(share);
        // Strictly below zero, or a draw of exactly 0 could choose a full share.
        if (remaining < 0)
            return &share;
    }
    return nullptr;
}

/// Each rarity gets its guaranteed cards, and the rest go by weight. A rarity without cards to find gets none.
std::vector<Share> divideByRarity(const Content& content, Random& random, const game::PromiseCardItem& promise,
                                  const std::vector<int>& cardPool, double scale)
{
    std::vector<Share> shares;
    // The whole is rounded up but each guaranteed part down: 10 cards at a scale of 0.25 make 3,
    // and a minimum of 5 makes 1. The maximum is not scaled.
    int left = trunc32(std::ceil(promise.count * scale));
    for (const game::SingleCardPromiseItem& item : promise.items) {
        std::vector<int> cardIds = cardsOfRarity(content, cardPool, item.rarity);
        if (cardIds.empty())
            continue;
        shares.push_back({std::move(cardIds), trunc32(item.minCount * scale), item.maxCount, item.weight});
        left -= shares.back().count;
    }
    // Minimums above the whole leave nothing to hand out here. Once every share is full, the cards
    // still left lapse.
    for (; left > 0; --left) {
        if (Share* share = drawShareWithRoom(random, shares))
            ++share->count;
    }
    return shares;
}

/// The reveal shows one stack at a time, so even a large share comes in a few.
void addStacks(Random& random, Share share, Value& stacks)
{
    constexpr int MAX_STACKS = 3;
    constexpr int CARDS_PER_STACK = 4;
    random.shuffle(share.cardIds);
    // Rounds up, so 9 cards ask for 3 stacks and none ask for none. Each stack needs a card of its
    // own, hence the limit by the number of cards.
    int stacksLeft = std::min(
        {MAX_STACKS, (share.count + CARDS_PER_STACK - 1) / CARDS_PER_STACK, static_cast<int>(share.cardIds.size())});
    for (; stacksLeft > 0; --stacksLeft) {
        const int even = share.count / stacksLeft;
        // The last stack takes whatever remains, so the stacks add up to the share. For 9 cards in
        // 3 stacks: 2 or 3 first, say 2; then 2 or 3 of the remaining 7, say 3; then the last 4.
        const int count = stacksLeft == 1 ? even : random.getInt((even + 1) / 2, even);
        stacks.push(Value::object({{"id", share.cardIds[stacksLeft - 1]}, {"count", count}}));
        share.count -= count;
    }
}

Value rollCards(Random& random, const std::vector<Share>& shares)
{
    Value stacks = Value::array();
    int total = 0;
    for (const Share& share : shares) {
        addStacks(random, share, stacks);
        // Still the full count, since addStacks counts down a copy.
        total += share.count;
    }
    return Value::object({{"id", DropFactory::DROP_CARD}, {"total", total}, {"value", stacks}});
}

Value rollCurrency(Random& random, const game::PromiseCurrencyItem& promise, double share)
{
    const int kind = promise.currencyId == game::CURRENCY_GOLD ? DropFactory::DROP_GOLD : DropFactory::DROP_CRYSTAL;
    const double amount = random.getNumberBetween(promise.value - promise.delta, promise.value + promise.delta);
    return Value::object({{"id", kind}, {"value", roundHalfUp(amount * share)}});
}

/// The tutorial goes on with an upgrade, so all of its chest's common cards are copies of one deck card.
std::vector<int> tutorialPool(const Content& content, Random& random, const Account& account)
{
    constexpr int COMMON = game::RarityLibrary::COMMON_TYPE;
    std::vector<int> pool = account.findableCards(1);
    if (const std::vector<int> commons = cardsOfRarity(content, account.deckCards(), COMMON); !commons.empty()) {
        std::erase_if(pool, [&](int cardId) { return content.rarityOf(cardId).id == COMMON; });
        // With one common card left in the pool, the common share can only become a single stack.
        // A deck without commons leaves the pool as it was.
        pool.push_back(random.getItem(commons));
    }
    return pool;
}

} // namespace

Value grantDrop(const Content& content, Random& random, Account& account, const game::PromiseArrayItem& promise,
                const std::vector<int>& cardPool, double share)
{
    Value drop = Value::array();
    for (const auto& part : promise.promises) {
        // A currency part that loses its draw adds no currency.
        if (const auto money = part.as<game::PromiseCurrencyItem>(); money && random.getBool(money->probability))
            drop.push(rollCurrency(random, *money, share));
        else if (const auto cards = part.as<game::PromiseCardItem>())
            drop.push(rollCards(random, divideByRarity(content, random, *cards, cardPool, share)));
        else if (const auto xp = part.as<game::PromiseXPItem>())
            drop.push(Value::object({{"id", DropFactory::DROP_XP}, {"value", roundHalfUp(xp->value * share)}}));
    }
    DropFactory::parseDrop(drop)->apply(account);
    return drop;
}

Value grantChest(const Content& content, Random& random, Account& account, const game::ChestLibItem& chest)
{
    const bool isTutorial = chest.type == game::ChestLibrary::TYPE_TUTORIAL;
    const std::vector<int> pool =
        isTutorial ? tutorialPool(content, random, account) : account.findableCards(chest.arenaId);
    return grantDrop(content, random, account, *chest.promise, pool);
}

std::vector<int> cardsOfRarity(const Content& content, std::vector<int> cardIds, int rarity)
{
    std::erase_if(cardIds, [&](int cardId) { return content.rarityOf(cardId).id != rarity; });
    return cardIds;
}

} // namespace mq::server
