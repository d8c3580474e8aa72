#pragma once

#include "game/view/transitions/ScreensAnimation.h"
#include "util/ShowingScope.h"

namespace mq::display {
class TBArmature;
}

namespace mq::skeletal {
class Armature;
}

namespace mq::game {

class PlayerLevelUpScreenUI;
struct EnterFrameEvent;

/// Into the level-up screen, from any screen: the old screen vanishes at once, wings carry in the level badge, and
/// after a pause the towers and the Close button fly in. The way out is the ordinary slide.
///
/// The wings and the timeline are made once and replayed; the timeline is built anew only after the view's size or
/// the player's arena has changed, since both can move the pieces.
class ChoiceToLvlUpAnimation final : public ScreensAnimation {
public:
    void start(const Ref<BaseScreen>& from, const Ref<BaseScreen>& to, const Handler<>& onDone) override;

private:
    void buildTimeline();
    void startWings();
    void advanceWings(const EnterFrameEvent& frame);
    void onWingsComplete(skeletal::Armature&) { endWings(); }
    /// Gives the badge back to the UI, where the wings have left it.
    void endWings();
    void complete() override;

    Ref<PlayerLevelUpScreenUI> _ui;
    Ref<tween::Timeline> _timelineLevelUp;
    Ref<display::TBArmature> _wingsArmature;
    bool _wingsPlaying = false;
    /// While the wings play.
    ShowingScope _wings;
};

} // namespace mq::game
