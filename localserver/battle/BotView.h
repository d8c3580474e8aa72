#pragma once

#include "game/logicServer/GameLogic.h"
#include "game/logicServer/lib/AbilityLibItems.h"
#include "game/logicServer/lib/AttackAbilityLibItem.h"

namespace mq::server {

/// What a bot sees at one moment, turned so that its own home is at small y whichever side it plays.
class BotView {
public:
    /// A troop, building or tower.
    struct Piece {
        const battle::UnitLibItem* kind = nullptr;
        bool isOwn = false;
        battle::Dot place;
        /// Where it may be when a card played now takes effect.
        battle::Dot soon;
        double health = 0;
        double fullHealth = 0;
        /// In mana, at full health.
        double worth = 0;

        bool isTroop() const { return battle::UnitTypeLibrary::isTroop(kind->type); }
        bool isTower() const { return kind->isBuildingOrTower && kind->type != battle::UnitTypeLibrary::BUILDING; }
    };

    /// A card of the hand; for a clone card, all but the id is that of the copy.
    struct Card {
        int id = 0;
        double mana = 0;
        const battle::UnitLibItem* kind = nullptr;
        std::size_t unitCount = 0;
        const battle::AttackAbilityLibItem* attack = nullptr;
        /// Set for a spell only.
        const battle::AreaAbilityLibItem* area = nullptr;
        const battle::AreaDamageLibItem* damage = nullptr;
        double damageTotal = 0;
        bool helpsOwn = false;
        bool bringsTroops = false;
    };

    BotView(const battle::GameLogic& logic, const std::string& pid);

    /// From the field's coordinates to the view's, and back.
    battle::Dot turn(const battle::Dot& place) const;
    bool hasEnemyTower() const;
    /// There must be one.
    const Piece& weakestEnemyTower() const;

    double mana = 0;
    double centreX = 0;
    std::vector<Card> hand;
    std::vector<Piece> own;
    std::vector<Piece> enemies;

private:
    Piece look(const battle::Unit& unit, bool isOwn) const;
    std::optional<Card> read(const battle::PlayerData& player, double cardId) const;

    const battle::GameLogic& _logic;
    battle::Dot _fieldSize;
    bool _isTurned;
};

} // namespace mq::server
