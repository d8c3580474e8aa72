#pragma once

#include "game/logicServer/commands/Commands.h"
#include "game/logicServer/log/LogRecords.h"

namespace mq::battle {

/// The recent one-off events that a view cannot read from the state itself. Each kind is kept in a small ring, in slot
/// order, beside the slot of its newest record; a view knows a new record by its higher id.
///
/// Snapshots hold no events, so the steps simulated again after a rollback record theirs anew, with higher ids.
class ClientLogger { // NOLINT(clang-analyzer-optin.performance.Padding): one a battle, in the order of its events
public:
    /// Ids of the units, buildings and projectiles that left the battle.
    std::vector<double> recentDeaths;
    int mostRecentDeathIndex = -1;
    std::vector<ProjectileLaunchData> recentProjectiles;
    int mostRecentProjectileIndex = -1;
    std::vector<ClientEvent> events;
    int mostRecentEventIndex = -1;
    std::vector<SplashEvent> splashEvents;
    int mostRecentSplashIndex = -1;
    std::vector<ProjectileHitData> projectileHits;
    int mostRecentProjectileHitIndex = -1;
    std::vector<DeployEvent> deployEvents;
    int mostRecentDeployIndex = -1;
    std::vector<PlayerAbilityEvent> abilityEvents;
    int mostRecentAbilityEvent = -1;
    std::vector<SmileCommand> smiles;
    /// Counts the emotes from 0 without wrapping.
    int mostRecentSmile = -1;
    /// The victims of the last targeted-damage strike. Written with the log, but never read back.
    std::optional<UnitList> targetedDamageTargets;

    bool hasDeath(double id) const;
    std::optional<ProjectileLaunchData> getProjectileLauchData(double projectileId) const;

    void onDeath(double id);
    void onProjectileLaunch(double projectileId, const Unit& shooter, const Unit& target, double time);
    void onProjectileHit(double projectileId, double x, double y, double time);
    void onSplash(double x, double y, double radius, double damage, const std::string& owner, double time);
    void onTargetedDamage(UnitList victims);
    void addEvent(const std::string& type, double time);
    void onDeploy(double x, double y, double unitLibId, int cardId, const std::string& owner, double time,
                  bool deployed);
    void onPlayerAbilityUsed(const std::string& playerId, int abilityId, double time,
                             PlayerAbilityEvent::Data data = true);
    void onSmileUsed(const SmileCommand& smile);

    /// The log of that record; an empty one when the record has no "recentDeaths".
    static ClientLogger parse(const Value& record);
    void describe(FieldTable& table);
};

} // namespace mq::battle
