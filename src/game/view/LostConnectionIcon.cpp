/*
 * Shows the wifi picture and pulses its opacity between full and half with one endless tween, made
 * paused, which activate restarts and deactivate halts.
 */
#include "game/view/LostConnectionIcon.h"

#include "game/gfx/Textures.h"
#include "platform/tween/Tween.h"

namespace mq::game {

void LostConnectionIcon::init()
{
    setTexture(GameSYS::textures->imgs.wifi());
    setTouchable(false);
    _pulse = tween::to(this, 0.5).alpha(1, 0.5).ease(tween::Ease::Linear).yoyo().repeat(tween::REPEAT_FOREVER).paused();
}

void LostConnectionIcon::activate()
{
    _pulse->restart();
}

void LostConnectionIcon::deactivate()
{
    _pulse->pause();
}

} // namespace mq::game
