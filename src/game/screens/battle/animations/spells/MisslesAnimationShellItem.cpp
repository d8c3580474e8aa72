/*
 * Takes one shell through its flight: load() rewinds the clips and hides every part, and update()
 * then compares the game time with the path's launch and impact to leave the shell hidden, fly it
 * or explode it. The explosion starts once per load(), and it counts as done when its clip is
 * hidden again. load() has to come before update(), which uses the path unchecked.
 */
#include "game/screens/battle/animations/spells/MisslesAnimationShellItem.h"

namespace mq::game {

namespace {

/// The tails lie this many to a flight apart.
constexpr double PROPORTION_COEF = 51;
/// The tails are gone this many seconds before the explosion ends.
constexpr double TAIL_FADE_LEAD = 0.4;

// Five tails get 1, 0.775, 0.55, 0.325 and 0.1; two get 1 and 0.5. The early answer for index 0
// also keeps a lone tail from dividing by zero.
double tailAlpha(int index, int count)
{
    const double faintest = count > 2 ? 0.1 : 0.5;
    return index == 0 ? 1 : 1 - index * (1 - faintest) / (count - 1);
}

} // namespace

void MisslesAnimationShellItem::init()
{
    addChild(_headMC->display());
    addChild(_explosionMC);
}

void MisslesAnimationShellItem::addTails(const Ref<display::StarMC>& tail)
{
    _tails.push_back(tail);
    // Index 1 lies just above the head, so the head must be a child by now, and each new tail goes
    // beneath the earlier ones.
    addChildAt(tail->display(), 1);
}

void MisslesAnimationShellItem::load(Ref<FlightPath> path)
{
    _path = std::move(path);
    _explosionShow = false;
    for (const Ref<gpu::DisplayObject>& part : children())
        part->setVisible(false);

    _headMC->gotoAndPlay(EFFECT_LABEL);
    // A fade left from the last flight would go on changing the alpha that is set below.
    _tailFades.close();
    for (int index = 0; const Ref<display::StarMC>& tail : _tails) {
        tail->gotoAndPlay(EFFECT_LABEL);
        tail->display()->setAlpha(tailAlpha(index++, static_cast<int>(_tails.size())));
    }
}

void MisslesAnimationShellItem::update(int elapsed, double gameTime)
{
    if (gameTime > _path->impact) {
        if (!std::exchange(_explosionShow, true))
            explode();
        advanceIfVisible(*_explosionMC, elapsed);
    } else if (gameTime >= _path->launch) {
        updateTails(elapsed, gameTime);
        _headMC->display()->setPosition(_path->pointAt(gameTime));
        _headMC->display()->setVisible(true);
        advance(*_headMC, elapsed);
    }
}

/// Each tail is where the head was a moment ago. The trail stretches as the shell gathers speed.
void MisslesAnimationShellItem::updateTails(int elapsed, double gameTime)
{
    const double duration = _path->duration();
    const double flown = gameTime - _path->launch;
    const double spacing = (flown <= 0.8 * duration ? flown / 0.6 : duration) / PROPORTION_COEF;

    double lag = 0;
    for (const Ref<display::StarMC>& tail : _tails) {
        const Ref<gpu::DisplayObject> shown = tail->display();
        // With a duration of 1020 and 204 flown, the spacing is 6.7, so even the first tail is
        // still hidden: 190.7 is less than 204.
        shown->setVisible(flown - lag - 2 * spacing >= duration / 5);
        if (shown->visible()) {
            shown->setPosition(_path->pointAt(gameTime - lag));
            pointAlong(*shown, shown->position() - _path->pointAt(gameTime - lag - spacing));
        }
        advance(*tail, elapsed);
        lag += spacing;
    }
}

void MisslesAnimationShellItem::explode()
{
    _headMC->display()->setVisible(false);
    _explosionMC->setPosition(_path->pointAt(Infinity));
    playOnceAndHide(_explosionMC);

    // The time shrinks with the tail's alpha, so a tail at 0.5 is gone in half the time of one at
    // 1.
    const double fadeSeconds = std::max(_explosionMC->period() - TAIL_FADE_LEAD, 0.0);
    for (const Ref<display::StarMC>& tail : _tails)
        _tailFades.play(tween::to(tail->display(), fadeSeconds * tail->display()->alpha()).alpha(0).tween());
}

} // namespace mq::game
