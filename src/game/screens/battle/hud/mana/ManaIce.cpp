/*
 * Lays a row of ice over the mana bar while a retaliation slows the local player's mana. `update`
 * reads the logged ability events to start and end the freeze, then advances the pieces by the
 * game time passed. The pieces appear one by one from the `_spread` timeline.
 */
#include "game/screens/battle/hud/mana/ManaIce.h"

#include "frameworks/skeletal/ExternalAssetLibrary.h"
#include "frameworks/skeletal/TBArmature.h"
#include "game/GameSYS.h"
#include "game/gfx/GFXAssets.h"
#include "game/logicServer/GameLogic.h"
#include "game/logicServer/abilities/PlayerAbilities.h"

namespace mq::game {

void ManaIce::update(const battle::WorldState& state, const battle::GameLogic& logic)
{
    for (const battle::PlayerAbilityEvent& event : state.gameState->clientLogger.abilityEvents) {
        const battle::PlayerData& victim = *logic.getTheOtherPlayer(event.playerId);
        const bool isSlowed = victim.manaRegenModifiers.contains(
            battle::ManaRetaliationAbility::getMyKey(state.gameState->requirePlayer(event.playerId)));
        // An event can still be in the log at later updates. Only a higher id may start a freeze,
        // but an old event still serves to notice that the slowing has ended.
        const bool isNew = event.id > _lastEventId;
        if (isNew)
            _lastEventId = event.id;
        if (isNew && isSlowed && !_isFrozen) {
            _isFrozen = true;
            if (victim.id == GameSYS::playerId) {
                createPieces();
                _spread->restart();
            }
        } else if (!isSlowed && _isFrozen) {
            clear();
        }
    }

    // The stamp moves on even without pieces, so the first ice does not jump ahead. Game time is
    // in milliseconds: 50 becomes 0.05 seconds below.
    const double elapsed = state.timeManager.gameTime - std::exchange(_lastStamp, state.timeManager.gameTime);
    for (const Ref<skeletal::Armature>& piece : _pieces) {
        if (piece->animation().isPlaying())
            piece->advanceTime(elapsed / 1000);
    }
}

void ManaIce::clear()
{
    _isFrozen = false;
    // Paused before the pieces are hidden, or a pending `showPiece` would bring one back.
    _spread->pause();
    for (const Ref<skeletal::Armature>& piece : _pieces) {
        piece->resetAnimation();
        piece->display()->setVisible(false);
    }
}

void ManaIce::createPieces()
{
    constexpr double DRAWN_WIDTH = 90;
    constexpr double SPREAD_STEP = 0.1;
    // Starts at the number already made, so a second freeze adds neither pieces nor timeline
    // calls.
    for (int index = static_cast<int>(_pieces.size()); index < _pieceCount; ++index) {
        _pieces.push_back(GameSYS::assets->getEAL("pve test asset")->createFastArmature("ice"));
        const Ref<gpu::Sprite> piece = addChild(_pieces.back()->display());
        piece->setX(index * _pieceWidth);
        piece->setScaleX(_pieceWidth / DRAWN_WIDTH);
        piece->setVisible(false);
        _spread->call({this, [this, index] { showPiece(index); }}, index * SPREAD_STEP);
    }
}

void ManaIce::showPiece(int index)
{
    _pieces[index]->display()->setVisible(true);
    _pieces[index]->animation().gotoAndPlay("0", {.playTimes = 1});
}

} // namespace mq::game
