#pragma once

#include "platform/core/Ref.h"

namespace mq::game {

class BattleChoiceUI;

/// Leads a new player through the menus after the first battle: unlocking and opening the tutorial chest, then
/// upgrading a card, which completes the step.
namespace TutorialManager {

/// The step of the tutorial that is no battle.
inline constexpr int MENU_STEP = 2;

/// The main screen calls it at each showing during that step. The hints go on from wherever the player stands.
void step2(const Ref<BattleChoiceUI>& mainScreen);

} // namespace TutorialManager

} // namespace mq::game
