#pragma once

#include "game/logicServer/state/Unit.h"

#include <variant>

namespace mq::battle {

// The records of the event log. Times are game time in milliseconds, places are in field units. Unless it says
// otherwise, an `id` comes from a counter of the record's class that runs for the whole process.

struct ProjectileLaunchData {
    /// The projectile's.
    double id = NaN;
    /// The shooter's kind.
    double unitLibId = NaN;
    /// Where the shooter and its target stood.
    double fromX = NaN;
    double fromY = NaN;
    double toX = NaN;
    double toY = NaN;
    double launchedAt = NaN;

    void describe(FieldTable& table);
};

struct ProjectileHitData {
    /// The projectile's.
    double id = -1;
    double x = NaN;
    double y = NaN;
    double timeStamp = NaN;

    void describe(FieldTable& table);
};

struct SplashEvent {
    double id = NaN;
    double x = NaN;
    double y = NaN;
    double radius = NaN;
    double damage = NaN;
    std::string owner;
    double timeStamp = NaN;

    void describe(FieldTable& table);
};

/// A card play. A refused one has the place (0, 0) and the unit kind -1.
struct DeployEvent {
    double id = NaN;
    double x = 0;
    double y = 0;
    std::string owner;
    double libId = -1;
    /// For a clone card, the card that it copied.
    int cardID = -1;
    double timeStamp = 0;
    bool deployed = false;

    void describe(FieldTable& table);
};

struct PlayerAbilityEvent {
    /// Create immortals: the card id. Mana retaliation: whether the freeze starts or ends. Unit punishment: 0 at the
    /// marking, then the units struck. Custom mana regeneration: true.
    using Data = std::variant<bool, double, UnitList>;

    double id = NaN;
    /// The ability's owner.
    std::string playerId;
    int abilityId = 0;
    double stamp = NaN;
    Data data = true;
    /// Carried for the server.
    bool started = false;

    void describe(FieldTable& table);
};

struct ClientEvent {
    static constexpr const char* NOT_ENOUGH_MANA = "NOT_ENOUGH_MANA";

    double id = NaN;
    std::string type;
    double timeStamp = NaN;

    void describe(FieldTable& table);
};

} // namespace mq::battle
