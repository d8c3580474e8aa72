/*
 * Shows the time left and the overtime mark, while a subclass decides where the parts stand: its
 * init() calls build(), and renderState() ends in its placeTime().
 */
#include "game/screens/battle/hud/time/BaseTimerPanel.h"

#include "app/AppSYS.h"
#include "app/locale/ILocale.h"
#include "game/GameSYS.h"
#include "game/gfx/Textures.h"
#include "game/logicServer/state/WorldState.h"
#include "game/utils/TextUtil.h"

namespace mq::game {

void BaseTimerPanel::build(const Ref<gpu::Texture>& background, Ref<display::BitmapTextArea> timeLabel,
                           int overtimeSize)
{
    _bg = addChild(create<gpu::Image>(background));
    _hourglass = addChild(create<gpu::Image>(GameSYS::textures->imgs.ico_time_01()));
    _time = std::move(timeLabel);
    addChild(_time->display());
    _overtime = HudLabels::add(*this, overtimeSize, HudLabels::COLOR_RED, AppSYS::locale->text("battle.overtime"));
    // Touches both _time and _overtime, so it has to wait until they exist.
    showOvertime(false);
}

void BaseTimerPanel::renderState(const battle::WorldState& state)
{
    // A time below zero is shown as zero.
    _time->setText(TextUtil::formatBattleTimer(std::max(0, trunc32(state.gameState->timeLeft))));
    showOvertime(state.gameState->timeAdded);
    // The new text may have another width, so it is placed after it is set.
    placeTime();
}

void BaseTimerPanel::showOvertime(bool isOvertime)
{
    _time->setColor(isOvertime ? HudLabels::COLOR_RED : HudLabels::COLOR_WHITE);
    _overtime->setVisible(isOvertime);
}

} // namespace mq::game
