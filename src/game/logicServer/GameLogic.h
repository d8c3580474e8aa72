#pragma once

#include "game/logicServer/abilities/HeadingMemo.h"
#include "game/logicServer/field/DerivedFieldData.h"
#include "game/logicServer/lib/BattleLibs.h"
#include "game/logicServer/rules/Collisions.h"
#include "game/logicServer/rules/TargetRoster.h"
#include "game/logicServer/state/WorldState.h"

#include <array>
#include <cstdint>
#include <optional>

namespace mq::battle {

class WorldLogic;

/// The areas where something may be deployed.
using ZoneList = std::vector<Rect>;

/// The rules of a battle: it runs one logic step, and answers what the rules and the views ask about the battle.
/// Between steps it keeps nothing that could not be worked out again from the world state.
class GameLogic {
public:
    BattleLibs libraries;
    /// The state being stepped, and its game state.
    Ref<WorldState> worldState;
    Ref<GameState> gameState;
    DerivedFieldData field;
    /// The two player ids; empty until the first logic step.
    std::string player1;
    std::string player2;
    /// The length of the current logic step.
    double timePassed = 0;

    explicit GameLogic(WorldLogic& worldLogic) : _worldLogic(worldLogic) {}
    GameLogic(const GameLogic&) = delete;
    GameLogic& operator=(const GameLogic&) = delete;

    /// Throws when the state names an unknown field layout or does not have two players.
    void init(const Ref<WorldState>& state, BattleLibs libs);
    /// Takes up the state, which may be another one than before, and brings the field data up to date with it.
    void validate(const Ref<WorldState>& state);
    /// Queues the commands until they fall due.
    void handleNewInput(const CommandList& commands);
    /// One logic step of `dt` milliseconds of game time.
    void advance(double dt, const Ref<WorldState>& state);

    const BalanceLibrary& balance() const { return *libraries.balance; }
    const UnitLibItem& libByUnit(const Unit& unit) const { return libraries.unit->require(unit.libId); }
    double gameTime() const { return worldState->timeManager.gameTime; }
    void writeLine(const std::string& line) const;

    /// The number of the other player's fallen side towers, or 3 once the main tower has fallen.
    int getScore(std::string_view playerId);
    /// The first player, unless the id is that one's.
    Ref<PlayerData> getTheOtherPlayer(std::string_view playerId) const;
    bool isFirstPlayer(std::string_view playerId) const { return isSamePlayer(worldState->players[0], playerId); }
    const TowerSlots& enemyTowersOf(std::string_view playerId) const;
    /// Where the player's units head along y: -1 for the first player, 1 for the second. NaN for anybody else, and
    /// before the first logic step.
    double directionYByPlayer(std::string_view playerId) const;

    /// Of anybody who is neither of the world state's players.
    static constexpr std::size_t NO_SEAT = 2;
    /// 0 for the first of the world state's players, 1 for the second, else `NO_SEAT`. Every fighter asks at its
    /// turn, where a call costs as much as the comparison.
    [[gnu::always_inline]] std::size_t seatOf(std::string_view playerId) const
    {
        const std::vector<std::string>& players = worldState->players;
        if (isSamePlayer(players[0], playerId))
            return 0;
        return isSamePlayer(players[1], playerId) ? 1 : NO_SEAT;
    }
    // What the questions above and `field.buildingsByPlayer` answer for a player, told the player's seat too: in a
    // logic step, where the field's towers were found for the players of the world state and the step's directions
    // given to them, a seat answers them without comparing ids. Units ask them at every turn.
    const TowerSlots& towersOf(std::size_t seat, std::string_view playerId) const
    {
        if (!_targets.isActive() || seat == NO_SEAT)
            return field.buildingsByPlayer(playerId);
        return field.towersOfSeat(seat, worldState->players[seat]);
    }
    const TowerSlots& enemyTowersOf(std::size_t seat, std::string_view playerId) const
    {
        if (!_targets.isActive() || seat == NO_SEAT)
            return enemyTowersOf(playerId);
        const std::size_t enemy = seat == 0 ? 1 : 0;
        return field.towersOfSeat(enemy, worldState->players[enemy]);
    }
    double directionYByPlayer(std::size_t seat, std::string_view playerId) const
    {
        if (!_targets.isActive() || seat == NO_SEAT)
            return directionYByPlayer(playerId);
        return seat == 0 ? -1 : 1;
    }

    /// value × multiplier^(level − 1), cut to a whole number.
    static int getStatAtLevel(double value, double level, double multiplier);
    /// The same with the balance's `unitStrengthPerLevel`.
    int getStatAtLevel(double value, double level) const;
    /// How fast the unit walks, attacks and summons under its slow and haste.
    double getUnitSpeedMulti(const Unit& unit) const
    {
        const double multi = unit.slowLeft > 0 ? balance().slowMulti : 1;
        return unit.hasteLeft > 0 ? multi + (balance().hasteMulti - 1) : multi;
    }
    /// The cosine and the sine of a turn by the balance's `nudgeAngle`, or by its opposite: what `Dot::rotate` takes.
    const Dot& nudgeTurn(bool opposite) const;
    /// Where the walking units' steps head: see `HeadingMemo`.
    HeadingMemo& headings() const { return _headings; }

    /// The unit or building with that id; empty when there is none.
    Ref<Unit> getTargetById(double id) const;
    /// The same without holding it, for a question asked at every turn: null when there is none. Valid while the lists
    /// are unchanged.
    [[gnu::always_inline]] Unit* findTargetById(double id) const
    {
        if (_targets.isActive()) {
            const Ref<Unit>* unit = _targets.byId(*this, id);
            return unit ? unit->get() : nullptr;
        }
        return getTargetById(id).get();
    }
    /// The first building of that kind and owner that stands in one of the halves asked for.
    Ref<Unit> findBuilding(int kind, std::string_view owner, bool inLeftHalf, bool inRightHalf) const;
    /// The targetable units, then buildings, whose collision circle is within `radius` + `extra` of the point (or whose
    /// centre is within `radius`) and for which `accept(const Unit&)` holds.
    template <class Accept>
    UnitList findAllTargetsInProximity(Accept accept, const Dot& centre, double radius, double extra = 0,
                                       bool centreToCentre = false) const;
    /// The same search without a list: calls `visit(const Ref<Unit>&, const UnitLibItem&, double centreDistance)`.
    template <class Visitor>
    void forEachTargetInProximity(Visitor visit, const Dot& centre, double radius, double extra,
                                  bool centreToCentre) const;
    /// The same search among those that `owner` does not own, for the units' targeting in a logic step: calls
    /// `search.visit(Unit&, const UnitLibItem&, double centreDistance)`, and may leave out those that the search's
    /// answers to the questions of `TargetRoster::forEachEnemy` say would change nothing.
    template <class Search>
    void forEachEnemyInProximity(Search& search, std::string_view owner, const Dot& centre, double radius, double extra,
                                 bool centreToCentre)
    {
        forEachEnemyInProximity(search, seatOf(owner), owner, centre, radius, extra, centreToCentre);
    }
    /// The same, told the owner's seat too.
    template <class Search>
    void forEachEnemyInProximity(Search& search, std::size_t seat, std::string_view owner, const Dot& centre,
                                 double radius, double extra, bool centreToCentre);

    /// Each gives its argument the next id.
    void addUnit(const Ref<Unit>& unit);
    void addBuiding(const Ref<Unit>& building);
    void addProjectile(const Ref<Projectile>& projectile);
    /// The one way in which attacks harm a unit. `attackerKind` is null when no unit attacked.
    void attackUnit(double damage, Unit& target, const UnitLibItem* attackerKind, double slowTime = 0);

    // Where a card would come down. The drag preview asks the same questions as the deploy.

    /// The usual zones, whether or not a cheat has switched them off.
    ZoneList getAllowedZones(std::string_view playerId, double unitLibId) const;
    ZoneList getPlayerAllowedZones(const UnitLibItem& kind, std::string_view playerId) const;
    const SnappingController& getSnapByCard(double cardId) const;
    /// The dropped point, snapped and pulled into the zones; nothing when it is too far from them.
    std::optional<Dot> getActualLocation(double x, double y, const CardLibItem& card, const ZoneList& zones) const;
    /// One position for each entry of the card's grid; nothing when a building finds no free spot.
    std::optional<std::vector<Dot>> getPositions(const Dot& place, const CardLibItem& card, std::string_view playerId,
                                                 const ZoneList& zones) const;

private:
    /// Returns whether the battle goes on.
    bool runBattleClock();
    void runPhases();
    void updatePlayerAbilities();
    void regenerateMana();
    void updateUnits(const UnitList& list);
    void updateProjectiles();
    void removeDead(UnitList& list);
    void onUnitDied(Unit& unit);
    void addToList(UnitList& list, const Ref<Unit>& unit, double lookAhead);

    /// Whether a body at that distance from the centre of a search is within its reach.
    static bool isWithinReach(double distance, double collisionRadius, double reach, bool centreToCentre)
    {
        return (centreToCentre ? distance : distance - collisionRadius) <= reach;
    }

    WorldLogic& _worldLogic;
    /// Caches of the step, which const questions fill too.
    mutable TargetRoster _targets;
    CollisionScratch _collisionScratch;
    /// multiplier^(level − 1) of the usual levels, for the multiplier that it was raised from: units ask for their
    /// stats at every hit and tick.
    struct LevelPower {
        bool isKnown = false;
        std::uint64_t multiplierBits = 0;
        double power = 0;
    };
    static constexpr std::size_t LEVEL_POWERS = 32;
    mutable std::array<LevelPower, LEVEL_POWERS> _levelPowers{};
    /// Of the angle that it was worked out from: every nudged heavy unit turns by it at every step.
    struct NudgeTurns {
        bool isKnown = false;
        std::uint64_t angleBits = 0;
        std::array<Dot, 2> turns;
    };
    mutable NudgeTurns _nudgeTurns;
    mutable HeadingMemo _headings;
};

template <class Visitor>
void GameLogic::forEachTargetInProximity(Visitor visit, const Dot& centre, double radius, double extra,
                                         bool centreToCentre) const
{
    const double reach = centreToCentre ? radius : radius + extra;
    gameState->forEachUnitAndBuilding([&](const Ref<Unit>& unit) {
        if (unit->isUntargetable)
            return;
        const UnitLibItem& kind = libByUnit(*unit);
        const double distance = unit->distanceTo(centre);
        if (isWithinReach(distance, kind.collisionRadius, reach, centreToCentre))
            visit(unit, kind, distance);
    });
}

template <class Search>
void GameLogic::forEachEnemyInProximity(Search& search, std::size_t seat, std::string_view owner, const Dot& centre,
                                        double radius, double extra, bool centreToCentre)
{
    const double reach = centreToCentre ? radius : radius + extra;
    _targets.forEachEnemy(*this, seat, owner, centre, reach, centreToCentre, search);
}

template <class Accept>
UnitList GameLogic::findAllTargetsInProximity(Accept accept, const Dot& centre, double radius, double extra,
                                              bool centreToCentre) const
{
    UnitList found;
    const auto collect = [&](const Ref<Unit>& unit, const UnitLibItem&, double) {
        if (accept(std::as_const(*unit)))
            found.push_back(unit);
    };
    forEachTargetInProximity(collect, centre, radius, extra, centreToCentre);
    return found;
}

} // namespace mq::battle
