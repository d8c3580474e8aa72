#include "game/screens/battle/hud/BaseBattleUI.h"

#include "game/screens/battle/BattleScreen.h"

namespace mq::game {

void BaseBattleUI::initialize(BaseScreen& owner)
{
    screen = &dynamic_cast<BattleScreen&>(owner);
}

} // namespace mq::game
