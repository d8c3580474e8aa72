#pragma once

#include "game/view/transitions/ScreensAnimation.h"

namespace mq::game {

class ArenasScreenUI;
class BattleChoiceUI;
class ViewArenaItem;

/// From the main screen to the arena ladder and back: the main screen disperses, the arena picture shrinks and grows
/// into its place on the ladder, and the player's arena item builds up with its cards popping in.
class ChoiceToArenasAnimation final : public ScreensAnimation {
public:
    void start(const Ref<BaseScreen>& from, const Ref<BaseScreen>& to, const Handler<>& onDone) override;

private:
    Ref<ViewArenaItem> playersItem() const;
    void showOnlyPlayersItem(const ViewArenaItem& item);
    void buildPicture(ViewArenaItem& item, double step);
    void buildLabels(ViewArenaItem& item, double start, double duration);
    void onChoiceDone();
    void onArenasDone();
    void complete() override;

    Ref<BattleChoiceUI> _choice;
    Ref<ArenasScreenUI> _arenas;
    Ref<tween::Timeline> _timelineChoice;
    Ref<tween::Timeline> _timelineArenas;
    bool _choiceCompleted = false;
    bool _arenasCompleted = false;
    bool _reverse = false;
};

} // namespace mq::game
