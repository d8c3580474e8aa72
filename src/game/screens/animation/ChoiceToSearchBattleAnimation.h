#pragma once

#include "game/screens/animation/TwoWayScreensAnimation.h"

namespace mq::game {

class BattleChoiceUI;
class BattleSearchUI;

/// From the main screen to the battle search: the main screen disperses in a wave, the arena and its name glide to
/// their places on the search screen, and the search screen's pieces arrive one after another. A cancelled search
/// plays it backward.
class ChoiceToSearchBattleAnimation final : public TwoWayScreensAnimation {
public:
    ChoiceToSearchBattleAnimation();

private:
    void build() override;
    void finish() override;
    void buildArena();
    void buildSearchArrival();

    Ref<BattleChoiceUI> _choiceUI;
    Ref<BattleSearchUI> _searchUI;
};

} // namespace mq::game
