#pragma once

namespace mq::tween {
class Timeline;
}

namespace mq::game {

class BattleChoiceUI;

/// The wave in which every piece of the main screen, with the bottom menu, the purse and the settings button, first
/// rises a little and then flies off: the left column to the left, the right column to the right, the chests down and
/// together, the player's panel and the free chests upwards, the menu down. It begins at `start` seconds, and its
/// staggers are in steps of `stepSeconds`, while each rise and each flight takes the same time at every speed.
void addMainScreenDispersal(tween::Timeline& timeline, const BattleChoiceUI& ui, double start, double stepSeconds);

} // namespace mq::game
