/*
 * Reads the state of a battle into what a bot decides from: its mana, its hand and the pieces of
 * both sides, in coordinates seen from its own home. The constructor does all the reading, through
 * read() for cards and look() for units, so mana, hand and pieces are a snapshot that does not
 * follow later steps. turn() converts places both ways and is used again when a chosen place goes
 * back to the field. Cards and pieces hold plain pointers to library items, and the view refers to
 * the logic, so it must not outlive them.
 */
#include "localserver/battle/BotView.h"

#include <algorithm>

namespace mq::server {

namespace {

using namespace battle;

/// Felling a tower is worth any card.
constexpr double TOWER_WORTH = 12;
/// Of a unit that no card places.
constexpr double SUMMONED_WORTH = 1;
/// Field units that a walking troop covers before a play takes effect.
constexpr double LEAD = 1.2;

/// The unit's share of the price of the card that places it.
double worthOf(const CardLibrary& cards, const UnitLibItem& kind)
{
    // The first card found for the unit decides. A card of 5 mana with 4 places in its grid makes
    // each unit worth 1.25; the test for an empty grid keeps the divisor above 0.
    for (const auto& card : cards.list()) {
        if (card->unitId == kind.id && !card->grid.empty())
            return card->mana / static_cast<double>(card->grid.size());
    }
    return SUMMONED_WORTH;
}

void readSpell(BotView::Card& card, double strength)
{
    // The two tests are independent, so one ability may fill both pointers; if several match, the
    // last stays. Without an area the card is no spell to castSpell(), which skips it.
    for (const auto& ability : card.kind->abilities) {
        if (const auto* area = dynamic_cast<const AreaAbilityLibItem*>(ability.get()))
            card.area = area;
        if (const auto* damage = dynamic_cast<const AreaDamageLibItem*>(ability.get()))
            card.damage = damage;
    }
    const auto* repeated = card.kind->ability<DamageAbilityLibItem>();
    // A damage of 50 at strength 1.21, repeated 4 times, totals 242.
    if (card.damage)
        card.damageTotal = card.damage->damage * strength * (repeated ? repeated->count : 1);
    card.helpsOwn = card.kind->ability<HasteAbilityLibItem>() != nullptr;
    card.bringsTroops = card.kind->ability<SummonOnDeathAbilityLibItem>() != nullptr;
}

} // namespace

BotView::BotView(const GameLogic& logic, const std::string& pid) : _logic(logic), _isTurned(logic.isFirstPlayer(pid))
{
    const FieldLibItem& field = logic.libraries.field->require(logic.gameState->fieldId);
    // Has to be set before any unit is looked at, since look() turns places and a turn subtracts
    // from this size.
    _fieldSize = {field.sizeX, field.sizeY};
    centreX = field.sizeX / 2;

    const PlayerData& player = logic.gameState->requirePlayer(pid);
    mana = player.mana;
    // The hand is the front of the queue of cards, which may be shorter than a full hand.
    for (std::size_t i = 0; i < std::min(PlayerData::HAND_SIZE, player.nextCards.size()); ++i) {
        if (const std::optional<Card> card = read(player, player.nextCards[i]))
            hand.push_back(*card);
    }
    logic.gameState->forEachUnitAndBuilding([&](const Ref<Unit>& unit) {
        if (logic.libByUnit(*unit).type != UnitTypeLibrary::NO_TARGET)
            (unit->owner == pid ? own : enemies).push_back(look(*unit, unit->owner == pid));
    });
}

Dot BotView::turn(const Dot& place) const
{
    // A half turn about the centre, which is its own inverse: on a field of 18 by 32, (4, 5)
    // becomes (14, 27), and that becomes (4, 5) again.
    return _isTurned ? _fieldSize.subtract(place) : place;
}

bool BotView::hasEnemyTower() const
{
    return std::ranges::any_of(enemies, &Piece::isTower);
}

const BotView::Piece& BotView::weakestEnemyTower() const
{
    // Whatever is no tower counts as infinitely healthy, so a tower wins if there is one.
    return *std::ranges::min_element(enemies, {},
                                     [](const Piece& piece) { return piece.isTower() ? piece.health : Infinity; });
}

BotView::Piece BotView::look(const Unit& unit, bool isOwn) const
{
    const UnitLibItem& kind = _logic.libByUnit(unit);
    Piece piece{.kind = &kind, .isOwn = isOwn, .place = turn(unit), .soon = turn(unit), .health = unit.health};
    // At least 1 and at least the present health, so that it can be divided by and a share of
    // health never exceeds 1.
    piece.fullHealth = std::max<double>({1, unit.health, 1.0 * _logic.getStatAtLevel(kind.health, unit.level)});
    piece.worth = piece.isTower() ? TOWER_WORTH : worthOf(*_logic.libraries.card, kind);

    const auto* attack = kind.ability<AttackAbilityLibItem>();
    // The target is turned as well, so the direction is in the view's coordinates. A troop at (4,
    // 10) bound for (4, 20) is expected at (4, 11.2); one with 1.2 or less to go stays where it
    // is.
    Dot way = turn({unit.targetX, unit.targetY}).subtract(piece.place);
    if (piece.isTroop() && attack && !unit.isHeavy && way.getLength() > LEAD)
        piece.soon.moveBy(way.scaleToLength(LEAD));
    return piece;
}

std::optional<BotView::Card> BotView::read(const PlayerData& player, double cardId) const
{
    const BattleLibs& libraries = _logic.libraries;
    const CardLibItem* item = &libraries.card->require(cardId);
    // The id is taken before a clone card is swapped for its copy, because a play must name the
    // card that is in the hand.
    Card card{.id = item->id};
    if (const auto* clone = libraries.unit->require(item->unitId).ability<CloneAbilityLibItem>()) {
        item = libraries.card
                   ->getItem(clone->targetsOpponent ? _logic.getTheOtherPlayer(player.id)->lastCard : player.lastCard)
                   .get();
        // With no last card to copy, the clone card is left out of the hand for this look.
        if (!item)
            return std::nullopt;
        // The difference comes on top of the copied price: 1 and a card of 4 make 5.
        card.mana = clone->manaDiff;
    }
    card.mana += item->mana;
    card.kind = &libraries.unit->require(item->unitId);
    card.unitCount = item->grid.size();
    card.attack = card.kind->ability<AttackAbilityLibItem>();
    // The level is that of the card in the hand, even for a copy. Level 3 at a factor of 1.1 gives
    // a strength of 1.21, level 1 gives 1.
    if (card.kind->type == UnitTypeLibrary::NO_TARGET)
        readSpell(card, std::pow(_logic.balance().unitStrengthPerLevel, player.getCardById(cardId)->level - 1));
    return card;
}

} // namespace mq::server
