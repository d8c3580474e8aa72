/*
 * Watches the opponent's abilities and shows their warnings one at a time. Each renderState()
 * updates the watchers, turns due warnings into a banner and then adds watchers for new abilities;
 * the banner fades in, stays, fades out and hides itself.
 */
#include "game/screens/battle/hud/boss/PlayerAbilityMessagePanel.h"

#include "game/GameSYS.h"
#include "game/logicServer/state/PlayerAbilityStates.h"
#include "game/logicServer/state/WorldState.h"
#include "platform/core/Text.h"
#include "platform/tween/Tween.h"

namespace mq::game {

namespace {

constexpr double WARNING_FADE = 25.0 / 60;
constexpr double WARNING_STAY = 90.0 / 60;

} // namespace

void PlayerAbilityMessagePanel::init()
{
    setTouchable(false);
    _label = HudLabels::add(*this, 152, HudLabels::COLOR_RED);
    hide();
}

void PlayerAbilityMessagePanel::renderState(const battle::WorldState& state)
{
    for (PlayerAbilityController& watcher : _watchers) {
        watcher.update(state);
        const std::optional<std::string>& text = watcher.getState(state).text;
        // The flag is cleared even when the ability has no text. If several warnings fall due in
        // one pass, the last replaces the others.
        if (std::exchange(watcher.canShowText, false) && text)
            showWarning(*text);
    }
    watchNewAbilities(state);
}

void PlayerAbilityMessagePanel::watchNewAbilities(const battle::WorldState& state)
{
    const std::string& opponent = state.players[state.players[0] == GameSYS::playerId ? 1 : 0];
    // The watcher count doubles as the next ability index, so watchers stay in the order of the
    // ability list.
    while (_watchers.size() < state.gameState->requirePlayer(opponent).abilities.size())
        _watchers.emplace_back(opponent, static_cast<int>(_watchers.size()));
}

void PlayerAbilityMessagePanel::clear()
{
    _watchers.clear();
    hide();
}

void PlayerAbilityMessagePanel::showWarning(const std::string& text)
{
    // Stops the previous banner's fades and pending fade-out, which would otherwise cut the new
    // one short.
    hide();
    _label->setText(utf8::toUpper(text));
    HudLabels::fitBanner(*_label, _baseWidth);
    // An interrupted fade-out may have left the panel scaled.
    setScale(1);
    setVisible(true);
    _shown.play(tween::to(this, WARNING_FADE).alpha(0, 1).tween());
    // The delay starts together with the fade-in, so the 1.5 seconds include its 25/60.
    _fadeOut = tween::delayedCall(WARNING_STAY, {this, &PlayerAbilityMessagePanel::fadeOut});
}

void PlayerAbilityMessagePanel::fadeOut()
{
    _shown.play(tween::to(this, WARNING_FADE)
                    .alpha(0)
                    .scale(1.4, 1)
                    .onComplete({this, &PlayerAbilityMessagePanel::hide})
                    .tween());
}

void PlayerAbilityMessagePanel::hide()
{
    _fadeOut.kill();
    _shown.close();
    setVisible(false);
}

} // namespace mq::game
