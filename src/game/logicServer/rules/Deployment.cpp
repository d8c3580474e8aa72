/*
 * Turns a played card into units on the field, or refuses it. tryToDeployCard looks the card up in
 * the hand, resolves what it puts down and at what price, then checks the place and the mana; only
 * after that does it take the mana, rotate the hand and create the units. Hand rotation and deploy
 * times draw from the same generator in gameState, so reordering these steps changes the results.
 */
#include "game/logicServer/rules/Deployment.h"

#include "game/logicServer/GameLogic.h"
#include "game/logicServer/lib/AbilityLibItems.h"
#include "platform/core/Error.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>

namespace mq::battle {

namespace {

// In nextCards, the slots below this index are the hand, this one is the card that comes next, and
// any after it are left from the first shuffle.
constexpr std::size_t NEXT_CARD = PlayerData::HAND_SIZE;

/// What a play puts on the field: the card played, or the one that a clone card copies.
struct Play {
    const CardLibItem& card;
    double price;
    double level;
};

const CloneAbilityLibItem* cloneItemOf(const GameLogic& logic, const CardLibItem& card)
{
    return logic.libraries.unit->require(card.unitId).ability<CloneAbilityLibItem>();
}

/// Nothing for a clone card that has nothing to copy yet.
std::optional<Play> resolvePlay(const GameLogic& logic, const CardLibItem& card, const PlayerData& player)
{
    const double level = player.requireCard(card.id).level;
    const CloneAbilityLibItem* clone = cloneItemOf(logic, card);
    if (!clone)
        return Play{card, static_cast<double>(card.mana), level};

    const double lastCard = clone->targetsOpponent ? logic.getTheOtherPlayer(player.id)->lastCard : player.lastCard;
    const Ref<CardLibItem> copied = logic.libraries.card->getItem(lastCard);
    if (!copied)
        return std::nullopt;
    // A copied card of 4 mana with a manaDiff of 1 costs 5. Play holds only a reference, so the
    // item has to stay alive after the local Ref is gone.
    return Play{*copied, copied->mana + clone->manaDiff, clone->levelOfCopy(copied->rarity, level)};
}

void reportRefusal(GameLogic& logic, const Play& play, const PlayerData& player)
{
    logic.gameState->clientLogger.onDeploy(0, 0, -1, play.card.id, player.id, logic.gameTime(), false);
}

double drawNextCard(PlayerData& player, RandomInstance& random)
{
    const std::vector<CardData> drawn = random.weightedRandom(player.cards, 1, false);
    if (drawn.empty())
        throw Error("Player " + player.id + " has unusable card weights");
    return drawn.front().id;
}

void alterPlayersHand(GameLogic& logic, PlayerData& player, const CardLibItem& played, std::size_t handPosition)
{
    if (logic.gameState->handsAreFixed)
        return;
    // A clone card is not recorded here, so the next clone copies the ordinary card played before
    // it.
    if (!cloneItemOf(logic, played))
        player.lastCard = played.id;

    std::vector<double>& queue = player.nextCards;
    if (queue.size() <= NEXT_CARD)
        return;
    if (queue.size() > NEXT_CARD + 1) {
        // The next card fills the played slot, and the last of the queue becomes the next one.
        // With a hand of two, playing A from A, B, C, D, E leaves C, B, E, D.
        queue[handPosition] = std::exchange(queue[NEXT_CARD], queue.back());
        queue.pop_back();
        return;
    }
    // The first shuffle is used up: from now on, the longer a card has waited, the likelier it comes next.
    for (CardData& card : player.cards)
        card.weight = std::ranges::find(queue, card.id) == queue.end() ? card.weight + 1 : 0;
    // The weights were set while the played card was still in the queue, so it got 0 like the
    // others there and gains weight only from later plays.
    queue[handPosition] = queue[NEXT_CARD];
    queue[NEXT_CARD] = drawNextCard(player, logic.gameState->random);
}

} // namespace

void tryToDeployCard(GameLogic& logic, const CardLibItem& card, PlayerData& player, const Dot& point)
{
    const auto handPosition =
        static_cast<std::size_t>(std::ranges::find(player.nextCards, card.id) - player.nextCards.begin());
    // A card that is not found yields the queue's size, so this refuses it together with cards
    // that are queued but not yet in the hand.
    if (handPosition >= std::min(player.nextCards.size(), PlayerData::HAND_SIZE)) {
        logic.writeLine(
            fmt::format("player doesn't have this card {} id={}", fmt::join(player.nextCards, ","), card.id));
        return;
    }
    const std::optional<Play> play = resolvePlay(logic, card, player);
    if (!play)
        return;

    const UnitLibItem& kind = logic.libraries.unit->require(play->card.unitId);
    const ZoneList zones = logic.getPlayerAllowedZones(kind, player.id);
    const std::optional<Dot> place = logic.getActualLocation(point.x, point.y, play->card, zones);
    const auto positions = place ? logic.getPositions(*place, play->card, player.id, zones) : std::nullopt;
    if (!positions) {
        logNoValidPlace(logic, play->card);
        reportRefusal(logic, *play, player);
        return;
    }

    ClientLogger& log = logic.gameState->clientLogger;
    if (player.mana < play->price) {
        if (player.mana + logic.balance().scheduleWhenNotEnoghManaLimit >= play->price) {
            // Stores the played card and the requested point, not the copy or the adjusted place,
            // since the retry works everything out again. With a price of 5 and a limit of 1, a
            // player with 4.2 mana waits and one with 3.5 is refused.
            player.scheduledCommand = ScheduledCommand{static_cast<double>(card.id), play->price, point.x, point.y};
        } else {
            log.addEvent(ClientEvent::NOT_ENOUGH_MANA, logic.gameTime());
            reportRefusal(logic, *play, player);
        }
        return;
    }

    player.mana -= play->price;
    alterPlayersHand(logic, player, card, handPosition);
    placeCardUnits(logic, play->card, player.id, *positions, play->level);
    const Dot reported = kind.isBuildingOrTower && !positions->empty() ? positions->back() : *place;
    log.onDeploy(reported.x, reported.y, kind.id, play->card.id, player.id, logic.gameTime(), true);
}

UnitList placeCardUnits(GameLogic& logic, const CardLibItem& card, const std::string& owner,
                        const std::vector<Dot>& positions, double level)
{
    if (positions.empty())
        logic.writeLine(
            fmt::format("3: Грид у карточки пустой. На поле ничего не будет выведено {} игрок {}", card.id, owner));

    const UnitLibItem& kind = logic.libraries.unit->require(card.unitId);
    UnitList placed;
    for (const Dot& position : positions) {
        const Ref<Unit> unit = kind.getUnit();
        unit->owner = owner;
        unit->setTo(position);
        unit->setStrength(level, logic.getStatAtLevel(kind.health, level));
        // The draw can shorten or lengthen the time: a deployTime of 1, a randomDeployTime of 0.1
        // and a draw of 0.75 give 1.05. Each unit takes its own draw, in the order of positions.
        unit->deployLeft =
            card.deployTime + (logic.gameState->random.getNumber() - 0.5) * 2 * logic.balance().randomDeployTime;
        if (kind.type == UnitTypeLibrary::BUILDING)
            logic.addBuiding(unit);
        else
            logic.addUnit(unit);
        placed.push_back(unit);
    }
    return placed;
}

void logNoValidPlace(const GameLogic& logic, const CardLibItem& card)
{
    logic.writeLine(fmt::format("3: Карточка выведена в недопустимое место {}", card.id));
}

} // namespace mq::battle
