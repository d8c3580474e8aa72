#pragma once

#include "game/logicServer/rules/UnitGrid.h"

namespace mq::battle {

class GameLogic;
struct Unit;

/// Units whose centres are farther apart than the root of this never collide, whatever their radii.
inline constexpr double MAX_SQ_COLLISION_DISTANCE = 4;

/// Two bodies that overlap, in the order in which the pairs are taken, with what their collision needs.
struct Contact {
    enum Kind : std::uint8_t { PUSH, A_CIRCLES, B_CIRCLES, NOTHING };

    std::size_t a;
    std::size_t b;
    double overlap;
    Kind kind;
};

/// A unit that takes part in collisions.
struct CollisionBody {
    Unit* unit;
    Dot position;
    double radius;
    bool isFlying;
    bool isHeavy;
    /// Whether it overlaps another, and so moves by its push, which may come to nothing.
    bool isPushed = false;
    Dot push;
};

/// What the collision phase reuses from one step to the next; it carries no state of the battle.
struct CollisionScratch {
    std::vector<CollisionBody> bodies;
    std::vector<Contact> contacts;
    std::vector<Dot> places;
    UnitGrid grid;
    OrderedIndices partners;
    std::vector<std::size_t> unplaced;
    /// By body, the square beyond which none of the later bodies can reach it.
    std::vector<double> reaches;
    /// The bodies by x. The order of the last step is where the next one's sorting starts: units move little in a
    /// step, so it is nearly sorted already. Only a starting point: what it holds never changes which pairs are found.
    std::vector<std::uint32_t> byX;
    /// The bodies with a finite place, by x; and those without, which may collide with any other.
    std::vector<std::uint32_t> sweep;
    std::vector<std::uint32_t> placeless;
    std::vector<double> sweepXs;
    std::vector<double> sweepYs;
    std::vector<std::uint8_t> sweepFlies;
    /// By body, a bit set of the later bodies that may collide with it, in words of 64 bodies.
    std::vector<std::uint64_t> partnerRows;
    /// Of the pushes, in the order of the contacts: the offsets from b to a and their angles, and two draws for each,
    /// for a and then b.
    std::vector<double> offsetYs;
    std::vector<double> offsetXs;
    std::vector<double> angles;
    std::vector<double> draws;
    /// The directions of the pushes, two for each as the draws, then the turns of the circlings that go somewhere,
    /// in the order of the contacts; and their cosines and sines.
    std::vector<double> ways;
    std::vector<double> cosines;
    std::vector<double> sines;
};

/// The last phase of a logic step: overlapping units push each other apart, and a light unit is turned around a heavy
/// ally. All pushes are worked out from the positions at the start and applied together.
void resolveUnitCollisions(GameLogic& logic, double restitution, CollisionScratch& scratch);

} // namespace mq::battle
