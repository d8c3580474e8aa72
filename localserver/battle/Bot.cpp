#include "localserver/battle/Bot.h"

#include "localserver/battle/BotView.h"

#include <algorithm>

namespace mq::server {

namespace {

using battle::Dot;
using Card = BotView::Card;
using Piece = BotView::Piece;
using Play = Bot::Play;

/// Milliseconds between two looks at the field.
constexpr double MIN_PAUSE = 500;
constexpr double MAX_PAUSE = 1200;
constexpr double MIN_ATTACK_MANA = 6.5;
constexpr double MAX_ATTACK_MANA = 9.5;

// Places, in field units from the bot's own back edge.
constexpr double BACK_ROW = 5;
constexpr double DEFENCE_ROW = 13;
constexpr double BRIDGE_ROW = 16.5;
/// An enemy nearer than this is a threat.
constexpr double ALERT_ROW = 21;
/// Units within this distance of each other are in one fight.
constexpr double FIGHT_RADIUS = 6;

/// A spell is cast when it gains this share of its price; less will do when the mana has no other use.
constexpr double GOOD_TRADE = 0.75;
constexpr double SPARE_TRADE = 0.35;
/// What slowing, stunning or hastening a unit in a fight gains, as a share of the unit's worth.
constexpr double EFFECT_SHARE = 0.45;

bool inFight(const Piece& one, const Piece& other)
{
    return one.place.distanceTo(other.place) < FIGHT_RADIUS;
}

/// The mana that a spell gains on one unit.
double gainOn(const BotView& view, const Card& spell, const Piece& target)
{
    if (spell.damage && spell.damage->agroTypes[target.kind->type] != 0) {
        const double damage = spell.damageTotal * spell.damage->damageToTypeMulti[target.kind->type];
        return damage >= target.health ? target.worth : 0.8 * target.worth * damage / target.fullHealth;
    }
    const auto& foes = target.isOwn ? view.enemies : view.own;
    const bool fights = std::ranges::any_of(foes, [&](const Piece& foe) { return inFight(target, foe); });
    return fights && !target.isTower() ? EFFECT_SHARE * target.worth : 0;
}

/// The best place for a spell, and what it gains there.
std::pair<Dot, double> aim(const BotView& view, const Card& spell)
{
    const auto& targets = spell.helpsOwn ? view.own : view.enemies;
    std::pair<Dot, double> best{view.weakestEnemyTower().place, 0};
    for (const Piece& centre : targets) {
        double gain = 0;
        for (const Piece& target : targets) {
            if (target.soon.distanceTo(centre.soon) <= spell.area->radius &&
                (!target.kind->isFlying || spell.area->canTargetFlying))
                gain += gainOn(view, spell, target);
        }
        if (gain > best.second)
            best = {centre.soon, gain};
    }
    return best;
}

std::optional<Play> castSpell(const BotView& view, double trade)
{
    for (const Card& card : view.hand) {
        if (!card.area || card.mana > view.mana)
            continue;
        // Troops in a spell are thrown at a tower, which is what they are for.
        if (card.bringsTroops && trade < GOOD_TRADE)
            return Play{card.id, view.weakestEnemyTower().place};
        if (const auto [place, gain] = aim(view, card); gain >= trade * card.mana)
            return Play{card.id, place};
    }
    return std::nullopt;
}

double worthAround(const std::vector<Piece>& pieces, const Piece& centre)
{
    double worth = 0;
    for (const Piece& piece : pieces) {
        if (!piece.isTower() && inFight(piece, centre))
            worth += piece.worth * piece.health / piece.fullHealth;
    }
    return worth;
}

/// The foremost enemy on the bot's side that the defenders near it are no match for.
const Piece* findThreat(const BotView& view)
{
    const Piece* threat = nullptr;
    for (const Piece& enemy : view.enemies) {
        if (enemy.isTroop() && enemy.place.y < (threat ? threat->place.y : ALERT_ROW) &&
            worthAround(view.enemies, enemy) > worthAround(view.own, enemy) + 1.5)
            threat = &enemy;
    }
    return threat;
}

/// How well a card answers a threat; 0 when it cannot touch it.
double fitAgainst(const Card& card, const Piece& threat)
{
    const battle::AttackAbilityLibItem* attack = card.attack;
    if (!attack || attack->agroTypes[threat.kind->type] == 0 || (threat.kind->isFlying && !attack->canTargetFlying))
        return 0;
    const bool isSwarm = threat.kind->type == battle::UnitTypeLibrary::WEAK;
    const bool suits = isSwarm ? attack->splashRadius > 0 : card.unitCount > 1 || card.kind->isBuildingOrTower;
    return (suits ? 2 : 1) - card.mana / 20;
}

Dot defencePlace(const BotView& view, const Card& card, const Piece& threat)
{
    const double towardCentre = threat.place.x < view.centreX ? 1 : -1;
    if (card.kind->isBuildingOrTower)
        return {view.centreX - towardCentre, DEFENCE_ROW};
    const double distance = card.attack->isRanged ? 5 : 2;
    return {threat.soon.x + towardCentre, std::clamp(threat.soon.y - distance, BACK_ROW, DEFENCE_ROW + 1)};
}

std::optional<Play> defend(const BotView& view, const Piece& threat)
{
    const Card* best = nullptr;
    for (const Card& card : view.hand) {
        if (card.mana <= view.mana && fitAgainst(card, threat) > (best ? fitAgainst(*best, threat) : 0))
            best = &card;
    }
    return best ? std::optional(Play{best->id, defencePlace(view, *best, threat)}) : std::nullopt;
}

/// The bot's most valuable troop that a new one could still catch up with.
const Piece* findLeader(const BotView& view)
{
    const Piece* leader = nullptr;
    for (const Piece& piece : view.own) {
        if (piece.isTroop() && piece.place.y < ALERT_ROW && piece.worth > (leader ? leader->worth : 2.5))
            leader = &piece;
    }
    return leader;
}

Dot attackPlace(const BotView& view, const Card& card, Random& random)
{
    if (card.area)
        return aim(view, card).first;
    const double lane = view.weakestEnemyTower().place.x;
    const double towardCentre = lane < view.centreX ? 1 : -1;
    if (card.kind->isBuildingOrTower) {
        const bool reachesTowers = card.attack && card.attack->range > FIGHT_RADIUS * 1.5;
        if (reachesTowers)
            return {lane + towardCentre, BRIDGE_ROW};
        return card.attack ? Dot(view.centreX - towardCentre, DEFENCE_ROW) : Dot(lane + 2 * towardCentre, BACK_ROW + 1);
    }
    if (const Piece* leader = findLeader(view))
        return {leader->place.x, std::clamp(leader->place.y - 1.5, BACK_ROW, BRIDGE_ROW)};
    // A heavy troop starts from the back, so that the mana for its escort comes in while it walks.
    const bool isHeavy = card.kind->type == battle::UnitTypeLibrary::STRONK;
    return {lane + random.getNumberBetween(-0.5, 0.5), isHeavy ? BACK_ROW + 2 : BRIDGE_ROW};
}

std::optional<Play> attack(const BotView& view, Random& random)
{
    if (const std::optional<Play> spell = castSpell(view, SPARE_TRADE))
        return spell;
    std::vector<Card> choices = view.hand;
    // A spell without a target is thrown away only to make room in a hand that has nothing else.
    if (!std::ranges::all_of(choices, &Card::area))
        std::erase_if(choices, [](const Card& card) { return card.area != nullptr; });
    if (choices.empty())
        return std::nullopt;
    const Card& card = random.getItem(choices);
    return card.mana <= view.mana ? std::optional(Play{card.id, attackPlace(view, card, random)}) : std::nullopt;
}

} // namespace

std::optional<Play> Bot::think(const battle::GameLogic& logic)
{
    const double time = logic.worldState->timeStamp;
    if (time < _nextLook)
        return std::nullopt;
    _nextLook = time + _random.getNumberBetween(MIN_PAUSE, MAX_PAUSE);

    const BotView view(logic, _pid);
    if (!view.hasEnemyTower())
        return std::nullopt;
    std::optional<Play> play = castSpell(view, GOOD_TRADE);
    if (const Piece* threat = findThreat(view); !play && threat)
        play = defend(view, *threat);
    if (!play && view.mana >= _attackMana)
        play = attack(view, _random);
    if (!play)
        return std::nullopt;

    // Until the play has taken effect, the hand and the mana would mislead.
    _nextLook += logic.balance().commandBuffer;
    _attackMana = _random.getNumberBetween(MIN_ATTACK_MANA, MAX_ATTACK_MANA);
    return Play{play->cardId, view.turn(play->place)};
}

} // namespace mq::server
