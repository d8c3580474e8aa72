#pragma once

#include "game/logicServer/lib/BaseAbilityLibItem.h"
#include "game/logicServer/lib/RarityTable.h"
#include "game/logicServer/state/Unit.h"

namespace mq::battle {

/// An ability that reaches the units around its own.
struct AreaAbilityLibItem : BaseAbilityLibItem {
    double radius = NaN;
    /// Reaches the types whose entry is not 0.
    TypeTable agroTypes;
    bool canTargetFlying = false;

    using BaseAbilityLibItem::BaseAbilityLibItem;
    void describe(FieldTable& table) override;
};

/// An area ability that deals damage.
struct AreaDamageLibItem : AreaAbilityLibItem {
    /// At level 1.
    double damage = NaN;
    TypeTable damageToTypeMulti;

    using AreaAbilityLibItem::AreaAbilityLibItem;
    void describe(FieldTable& table) override;
};

/// An area ability that puts an effect on units for a time.
struct AreaEffectLibItem : AreaAbilityLibItem {
    double duration = NaN;
    /// The factor a level: on the duration of a stun, on the number of strikes of a haste or a slow.
    double scaling = 1;

    using AreaAbilityLibItem::AreaAbilityLibItem;
    void describe(FieldTable& table) override;
};

/// An effect that is renewed `count` times, `delay` apart.
struct RepeatingEffectLibItem : AreaEffectLibItem {
    double delay = NaN;
    double count = NaN;

    using AreaEffectLibItem::AreaEffectLibItem;
    void describe(FieldTable& table) override;
};

struct StunAbilityLibItem : AbilityLibItemOf<AbilityFactory::STUN, AreaEffectLibItem> {};
struct HasteAbilityLibItem : AbilityLibItemOf<AbilityFactory::HASTE, RepeatingEffectLibItem> {};
struct SlowAbilityLibItem : AbilityLibItemOf<AbilityFactory::SLOW, RepeatingEffectLibItem> {};

/// Sealed. Strikes `count` times, `delay` apart.
struct DamageAbilityLibItem : AbilityLibItemOf<AbilityFactory::DAMAGE, AreaDamageLibItem> {
    double delay = NaN;
    double count = NaN;

    void describe(FieldTable& table) override;
};

struct TargetedDamageAbilityLibItem : AbilityLibItemOf<AbilityFactory::TARGETED_DAMAGE, AreaDamageLibItem> {
    /// An AgroTypeLibrary value; any other counts as HIGH.
    double agroPriority = NaN;
    double numTargets = NaN;

    /// The first `numTargets` of the candidates in the order of `agroPriority`; equals keep their order.
    UnitList getTargets(UnitList candidates) const;
    void describe(FieldTable& table) override;
};

struct DamageOnDeathAbilityLibItem : AbilityLibItemOf<AbilityFactory::DAMAGE_ON_DEATH, AreaDamageLibItem> {
    void describe(FieldTable& table) override;
};

/// Sealed.
struct DistantDamageAbilityLibItem : AbilityLibItemOf<AbilityFactory::DISTANT_DAMAGE, AreaDamageLibItem> {
    /// Of the flight from the owner's main tower, in field units a millisecond.
    double speed = NaN;

    void describe(FieldTable& table) override;
};

struct SummonAbilityLibItem : AbilityLibItemOf<AbilityFactory::SUMMON> {
    double unitId = NaN;
    /// Units a group.
    double count = NaN;
    double cooldown = NaN;
    bool startWithCooldown = false;
    /// Groups in all; 0 means no limit.
    double maxSummons = NaN;
    double noclipTime = NaN;
    /// Levels above the summoner.
    double levelDelta = NaN;

    void describe(FieldTable& table) override;
};

struct SummonOnDeathAbilityLibItem : AbilityLibItemOf<AbilityFactory::SUMMON_ON_DEATH> {
    double unitId = NaN;
    std::vector<Dot> grid;

    void describe(FieldTable& table) override;
};

/// Sealed.
struct BleedOutAbilityLibItem : AbilityLibItemOf<AbilityFactory::BLEED_OUT> {
    double lifetime = NaN;

    void describe(FieldTable& table) override;
};

struct ManaRegenAbilityLibItem : AbilityLibItemOf<AbilityFactory::MANA_REGEN> {
    double cooldown = NaN;
    double amount = NaN;

    void describe(FieldTable& table) override;
};

struct SuicideAbilityLibItem : AbilityLibItemOf<AbilityFactory::SUICIDE> {
    double delay = NaN;

    void describe(FieldTable& table) override;
};

/// Makes a card play the last card of its owner, or of the opponent, in its own place.
struct CloneAbilityLibItem : AbilityLibItemOf<AbilityFactory::CLONE> {
    /// The copy's level is base + floor(increase × (the clone card's level − 1)), by the copied card's rarity.
    RarityTable base;
    RarityTable increase;
    /// Added to the copied card's price.
    double manaDiff = NaN;
    bool targetsOpponent = false;

    double levelOfCopy(int rarity, double cloneLevel) const
    {
        return base[rarity] + std::floor(increase[rarity] * (cloneLevel - 1));
    }

    void load(const Value& record) override;
    void describe(FieldTable& table) override;
};

/// The offsets of a card's or an ability's "grid".
std::vector<Dot> parseGrid(const Value& points);

} // namespace mq::battle
