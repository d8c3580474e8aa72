#pragma once

#include "game/logicServer/math/Dot.h"
#include "game/logicServer/state/AbilityState.h"
#include "platform/core/Numbers.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace mq::battle {

/// Whether two player ids are the same. They are short, and the rules compare them in their innermost loops, where a
/// call into the C library costs more than the comparison; so they are compared a word at a time, the last word
/// overlapping the one before it where the length is not a whole number of words.
inline bool isSamePlayer(std::string_view a, std::string_view b)
{
    const std::size_t size = a.size();
    if (size != b.size())
        return false;
    const auto differ = [&]<class Word>(std::size_t at, Word) {
        Word left;
        Word right;
        std::memcpy(&left, a.data() + at, sizeof(Word));
        std::memcpy(&right, b.data() + at, sizeof(Word));
        return left != right;
    };
    if (size < sizeof(std::uint32_t)) {
        for (std::size_t i = 0; i < size; ++i) {
            if (a[i] != b[i])
                return false;
        }
        return true;
    }
    if (size <= sizeof(std::uint64_t))
        return !differ(0, std::uint32_t{}) && !differ(size - sizeof(std::uint32_t), std::uint32_t{});
    for (std::size_t i = 0; i + sizeof(std::uint64_t) < size; i += sizeof(std::uint64_t)) {
        if (differ(i, std::uint64_t{}))
            return false;
    }
    return !differ(size - sizeof(std::uint64_t), std::uint64_t{});
}

/// The numbers and switches of a unit: all of it but its ability states and its owner, so that a copy into a unit that
/// has its own takes them as one block.
///
/// The fields lie in the order in which the step reads them most, not in that of the state's text: what the collisions
/// and the searches for targets read of every unit lies beside its position, and the effects that every turn counts
/// down lie together after that.
struct UnitFields : Dot {
    double id = NaN;
    /// The unit kind.
    double libId = NaN;
    /// Milliseconds left of passing through other units; counted down as the other effects are.
    double noclipLeft = 0;
    double collisionWeight = 1;
    /// The point that the unit moves or faces toward.
    double targetX = NaN;
    bool isInObstacle = false;
    bool isUntargetable = false;
    /// Holds its attack weight.
    bool isHeavy = false;
    /// A lighter ally has been pushed around this heavy unit.
    bool isNudged = false;

    double targetY = NaN;
    double health = NaN;
    /// The health less the damage of the homing projectiles under way; nobody aims at a unit that has none left.
    double virtualHealth = NaN;
    /// Milliseconds left of each effect. They are counted down while positive and may end below 0.
    double stunLeft = 0;
    double slowLeft = 0;
    double hasteLeft = 0;
    double deployLeft = 0;
    double invulnerabilityLeft = 0;

    double level = 0;
    /// The game time of the last damage taken; -1 before the first.
    double lastDamageStamp = -1;
};

/// A troop, spell, building or tower on the field. It is its own position.
struct Unit : UnitFields {
    /// One state for each ability of the kind, in the kind's order.
    std::vector<Ref<AbilityState>> abilities;
    /// A player id.
    std::string owner;

    bool isStunnedOrDeploying() const { return stunLeft > 0 || deployLeft > 0; }
    /// Sets the level and fills both kinds of health.
    void setStrength(double newLevel, double fullHealth);

    /// A copy with ability states of its own.
    Ref<Unit> clone() const;
    /// Makes this unit such a copy of the other, in the memory that it already has.
    void copyFrom(const Unit& other);
    Value toJSON() const;
    void describe(FieldTable& table);
};

using UnitList = std::vector<Ref<Unit>>;

} // namespace mq::battle
