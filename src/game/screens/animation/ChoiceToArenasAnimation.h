#pragma once

#include "game/screens/animation/TwoWayScreensAnimation.h"

namespace mq::game {

class ArenasScreenUI;
class BattleChoiceUI;
class ViewArenaItem;

/// From the main screen to the arena ladder and back: the main screen disperses, the arena picture shrinks and grows
/// into its place on the ladder, and the player's arena item builds up with its cards popping in.
class ChoiceToArenasAnimation final : public TwoWayScreensAnimation {
public:
    ChoiceToArenasAnimation();

private:
    void build() override;
    void finish() override;

    Ref<ViewArenaItem> playersItem() const;
    void showOnlyPlayersItem(const ViewArenaItem& item);
    void buildPicture();
    void buildLabels(ViewArenaItem& item);

    Ref<BattleChoiceUI> _choice;
    Ref<ArenasScreenUI> _arenas;
};

} // namespace mq::game
