/*
 * Sets up the mana row with the player's icon and bar textures, and passes each battle state on to
 * the count, the bar and its ice.
 */
#include "game/screens/battle/hud/mana/ManaPanel.h"

#include "game/GameSYS.h"
#include "game/gfx/Textures.h"
#include "game/logicServer/state/WorldState.h"

namespace mq::game {

void ManaPanel::init()
{
    const BgTextureFolder& bg = GameSYS::textures->bg;
    load(GameSYS::textures->imgs.ico_mana_01_01(),
         {.fill = bg.pb_mana_01_full(),
          .grey = {bg.pb_mana_grey_play_01(), bg.pb_mana_grey_play_02()},
          .light = {bg.pb_mana_light_blue_play_01(), bg.pb_mana_light_blue_play_02()},
          .glow = {bg.pb_mana_glow_blue_play_01(), bg.pb_mana_glow_blue_play_02()},
          .background = bg.pb_mana_01_bg()});
    // A negative pivot moves the content down, which leaves the top 35 units empty; `baseHeight`
    // counts them in.
    setPivotY(-HEADROOM);
}

void ManaPanel::renderState(const battle::WorldState& state, const battle::GameLogic& logic)
{
    setPbValue(state.gameState->requirePlayer(GameSYS::playerId).mana);
    _bar->update(state, logic);
}

} // namespace mq::game
