#pragma once

#include "game/logicServer/lib/BaseAbilityLibItem.h"

namespace mq::battle {

/// How a unit kind chooses targets, walks and attacks.
struct AttackAbilityLibItem : AbilityLibItemOf<AbilityFactory::ATTACK> {
    /// Target preference by unit type.
    TypeTable agroTypes;
    bool canTargetFlying = false;
    /// An AgroTypeLibrary value, to decide between targets of equal preference; any other keeps the earlier one.
    double agroPriority = NaN;
    /// Sight.
    double agroRadius = NaN;
    double range = NaN;
    /// Targets this near or nearer are not chosen; 0 means no minimum.
    double minRange = NaN;
    /// Distances run between centres instead of between collision circles.
    bool center2CenterRadius = false;
    bool dontRetargetOnDamage = false;
    bool untargetableWhileIdle = false;

    double speedClass = NaN;
    /// Ignores lanes and bridges, and crosses skippable obstacles.
    bool canJump = false;
    /// The walking time after which the unit runs and its next hit is charged; never, unless it is above 0.
    double runMoveTimeNeeded = NaN;
    double runSpeedMulti = NaN;
    double runDamageMulti = NaN;

    double firstAttackDelay = 0;
    /// The length of a swing.
    double attackDuration = NaN;
    /// The share of the swing after which its damage falls.
    double attackPoint = NaN;
    /// The factor on the collision weight while attacking; ignored unless it is above 0.
    double attackWeightMultiplier = NaN;

    /// At level 1.
    double damage = NaN;
    TypeTable damageToTypeMulti;
    double consecutiveHitBonus = NaN;
    double maxConsecutiveStacks = 0;
    double slowDuration = NaN;
    /// 0 means a single target.
    double splashRadius = NaN;
    /// A melee splash is centred on the attacker instead of on the near edge of the target.
    bool splashFromCenter = false;

    bool isRanged = false;
    /// In field units a millisecond.
    double projectileSpeed = NaN;
    bool homingProjectile = false;

    void describe(FieldTable& table) override;
};

} // namespace mq::battle
