#pragma once

#include "game/screens/battle/hud/HudLabels.h"
#include "game/screens/battle/hud/boss/PlayerAbilityController.h"
#include "platform/tween/DelayedCall.h"
#include "util/ShowingScope.h"

namespace mq::game {

/// Warns of the opponent's abilities with one large text, which is centred on x 0.
class PlayerAbilityMessagePanel final : public gpu::Sprite {
public:
    void renderState(const battle::WorldState& state);
    void resize(int hudWidth) { _baseWidth = hudWidth; }
    void clear();

private:
    void init() override;
    void watchNewAbilities(const battle::WorldState& state);
    void showWarning(const std::string& text);
    void fadeOut();
    void hide();

    Ref<display::NativeTextArea> _label;
    /// One for each of the opponent's abilities seen so far; that list only grows during a battle.
    std::vector<PlayerAbilityController> _watchers;
    tween::DelayedCall _fadeOut;
    int _baseWidth = 0;
    /// Its fades, until hidden.
    ShowingScope _shown;
};

} // namespace mq::game
