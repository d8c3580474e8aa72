/*
 * Uses one sprite for two things: a banner when the overtime begins, and a countdown near the end
 * of the time. renderState() chooses between them, telling a new event from a repeated state by
 * the flags and the last second shown. Alpha and scale are animated on the whole panel, so each
 * use has to restore what the other left.
 */
#include "game/screens/battle/hud/time/OverTimePanel.h"

#include "game/logicServer/state/WorldState.h"
#include "platform/core/Text.h"
#include "platform/tween/DelayedCall.h"
#include "platform/tween/Tween.h"

namespace mq::game {

namespace {

/// The countdown opens with words, which stay for two seconds.
constexpr int COUNTDOWN_START = 12;
constexpr int FIRST_NUMBER = 10;

constexpr double BANNER_SCALE = 1.8;
constexpr double BANNER_FADE = 0.5;
constexpr double BANNER_STAY = 2.5;

} // namespace

void OverTimePanel::init()
{
    setTouchable(false);
    _title = HudLabels::add(*this, 152, HudLabels::COLOR_RED, utf8::toUpper(HudLabels::sourceText("battle.overtime")));
    _description =
        HudLabels::add(*this, 62, HudLabels::COLOR_WHITE, utf8::toUpper(HudLabels::sourceText("battle.overtimeDescr")));
    _seconds = HudLabels::add(*this, 130);
    // The labels were attached on creation; from here on they are held by their members and become
    // children while they are shown.
    removeChildren();
}

void OverTimePanel::renderState(const battle::WorldState& state)
{
    const battle::GameState& game = *state.gameState;
    if (game.gameEnded)
        return;
    const bool isOvertimeNew = game.timeAdded && !_timeWasAdded;
    _timeWasAdded |= isOvertimeNew;
    // A battle first seen in overtime goes straight to the countdown.
    if (isOvertimeNew && !_isFirstState)
        showBanner();
    else
        countDown(trunc32(game.timeLeft / 1000));
    _isFirstState = false;
}

void OverTimePanel::clear()
{
    // _lastSecond is kept, so the second already on show does not pop in again.
    _isFirstState = true;
    _timeWasAdded = false;
}

void OverTimePanel::countDown(int seconds)
{
    // With 13 seconds or more left the label is taken away; 12 and 11 show the words, 10 and below
    // the number.
    if (seconds > COUNTDOWN_START) {
        if (_seconds->display()->parent()) {
            removeChild(_seconds->display());
            onChange.send();
        }
        return;
    }
    if (seconds == _lastSecond)
        return;
    _lastSecond = seconds;
    _seconds->setColor(_timeWasAdded ? HudLabels::COLOR_RED : HudLabels::COLOR_WHITE);
    _seconds->setText(seconds > FIRST_NUMBER ? HudLabels::sourceText("battle.battleEndsIn") : std::to_string(seconds));
    setAlpha(1);
    setScale(1);
    HudLabels::fitBanner(*_seconds, _baseWidth);
    addChild(_seconds->display());
    onChange.send();
    // 11 shows the same words as 12, so they stay without popping in again.
    if (seconds != FIRST_NUMBER + 1)
        popIn(0.8, 0.3);
}

void OverTimePanel::showBanner()
{
    _description->setY(HudLabels::fitBanner(*_title, _baseWidth));
    HudLabels::fitBanner(*_description, _baseWidth);
    addChild(_title->display());
    addChild(_description->display());
    onChange.send();
    popIn(BANNER_SCALE, BANNER_FADE);
    // The fade starts at 2.5 s and takes 0.5 s, so removeBanner() runs at about 3 s.
    tween::delayedCall(BANNER_STAY, {this, &OverTimePanel::fadeBanner});
}

void OverTimePanel::fadeBanner()
{
    tween::to(this, BANNER_FADE).alpha(0).scale(1.4, 1).onComplete({this, &OverTimePanel::removeBanner});
}

void OverTimePanel::removeBanner()
{
    removeChild(_title->display());
    removeChild(_description->display());
    // The fade left the whole panel at alpha 0, which would hide the countdown too.
    popIn(BANNER_SCALE, BANNER_FADE);
}

void OverTimePanel::popIn(double fromScale, double seconds)
{
    tween::to(this, seconds).alpha(0, 1).scale(fromScale, 1).delay(0.01);
}

} // namespace mq::game
