#pragma once

#include "game/screens/BaseScreen.h"

namespace mq::tween {
class Timeline;
}

namespace mq::game {

class GameView;
class MainButtonsPanel;

/// The base of the transitions between screens. One object serves every switch of its pairs.
class ScreensAnimation : public Object {
public:
    /// An override calls this first, then starts its motion, and ends in exactly one complete(). `from` may be none.
    virtual void start(const Ref<BaseScreen>& from, const Ref<BaseScreen>& to, const Handler<>& onDone);

protected:
    /// An override puts its objects back and calls this last.
    virtual void complete();

    static const Ref<GameView>& gameView();
    /// Empty until the bottom menu has been shown.
    static const Ref<MainButtonsPanel>& mainButtonsPanel();
    /// What every duration is multiplied by.
    static double speedFactor();
    /// Plays both backward from their ends, the shorter after a wait, so that they reach their starts together.
    static void sameReverseHack(tween::Timeline& first, tween::Timeline& second);

    const Ref<BaseScreen>& screenFrom() const { return _from; }
    const Ref<BaseScreen>& screenTo() const { return _to; }
    /// Since this object's previous start: timelines kept from then must be built anew.
    bool wasResized() const { return _wasResized; }
    bool arenaImageWasChanged() const { return _arenaImageWasChanged; }

private:
    Handler<> _onDone;
    Ref<BaseScreen> _from;
    Ref<BaseScreen> _to;
    int _lastWidth = 0;
    int _lastHeight = 0;
    int _lastArenaId = 0;
    bool _wasResized = false;
    bool _arenaImageWasChanged = false;
};

} // namespace mq::game
