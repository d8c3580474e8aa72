#pragma once

/// The one place that knows every screen, transition and battle mode by its class. The game manager calls these as it
/// starts; all else knows them by kind.
namespace mq::game {

struct BattleModes;

void registerScreens();
void registerTransitions();
void registerBattleModes(BattleModes& modes);

} // namespace mq::game
