/*
 * Takes the body through folded, unfolding, unfolded and folding around a series of attacks. The
 * first attack of a series unfolds it, later ones leave the pose alone, and doneAttack folds it
 * and ends the series. One flag marks a running series, the other tells its first attack whether
 * it interrupts a fold.
 */
#include "game/screens/battle/animations/buildings/TeslaBuildingAnimation.h"

#include "game/screens/battle/animations/Clips.h"

namespace mq::game {

namespace {

constexpr std::string_view FOLDED = "idle0";
constexpr std::string_view UNFOLDING = "idle1";
constexpr std::string_view UNFOLDED = "idle2";
constexpr std::string_view FOLDING = "idle3";

} // namespace

void TeslaBuildingAnimation::onLoad()
{
    BaseBeamBuildingAnimation::onLoad();
    addToLayer(renderInfo->projectileLayer, _beam);
    // The pulse is a child of the building, unlike the beam, so its place needs no view position.
    addChild(_pulse)->setPosition(firePointOffset(*unitLib));
    _pulse->setVisible(false);
    _attackStatted = false;
    _towerFolds = false;
}

void TeslaBuildingAnimation::update(const battle::Unit* unit, int elapsed)
{
    BaseBeamBuildingAnimation::update(unit, elapsed);
    _pulse->setVisible(isBeamActive());
    advanceIfVisible(*_pulse, elapsed);
}

void TeslaBuildingAnimation::onAttackStarted()
{
    _pulse->setupPlayback(EFFECT_LABEL);
    if (!std::exchange(_attackStatted, true)) {
        // Caught while folding, it turns back from the pose that it has reached.
        const double startTime = _towerFolds ? _mc->getAnimDuration(FOLDING) - _mc->elapsedTime() : 0;
        // A fold of 600 caught at 200 resumes at 400 of the unfolding, which fits as long as the
        // two clips mirror each other.
        _mc->setupPlayback(UNFOLDING, startTime, {this, &TeslaBuildingAnimation::onUnfolded});
    }
    BaseBeamBuildingAnimation::onAttackStarted();
}

void TeslaBuildingAnimation::doneAttack()
{
    deactivateBeam();
    _attackStatted = false;
    _towerFolds = true;
    _mc->setupPlayback(FOLDING, 0, {this, &TeslaBuildingAnimation::onFolded});
}

void TeslaBuildingAnimation::onUnfolded()
{
    _mc->setupPlayback(UNFOLDED);
}

void TeslaBuildingAnimation::onFolded()
{
    // From here on, the next series unfolds from 0.
    _towerFolds = false;
    _mc->setupPlayback(FOLDED);
}

} // namespace mq::game
