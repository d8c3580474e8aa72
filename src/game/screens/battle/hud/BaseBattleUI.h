#pragma once

#include "game/model/BattleType.h"
#include "game/screens/BaseScreenUI.h"

namespace mq::battle {
class WorldLogic;
struct WorldState;
} // namespace mq::battle

namespace mq::game {

class BattleScreen;
class DoubleManaPanel;
class OverTimePanel;

/// What the HUDs of a live battle and of a replay share: the two banners and the overtime's music. A rollback clears
/// a HUD and loads it again.
class BaseBattleUI : public BaseScreenUI {
public:
    Ref<OverTimePanel> overTimePanel;
    Ref<DoubleManaPanel> doubleManaPanel;

    /// Puts the banners on top of all that init() has built.
    void initialize(BaseScreen& owner) override;
    /// Before a battle is shown; unlike clear() and load(), never for a rollback.
    virtual void onNewBattle() {}
    void load() override { _hasOvertimeMusic = false; }
    /// Once a frame, after the field has been drawn. Overrides call this first.
    virtual void renderState(const battle::WorldState& state, battle::WorldLogic& logic);
    /// Follows every renderState().
    virtual void setType(BattleType) {}
    /// The next state is the first of its battle.
    void setStateFirst(bool first) { _firstState = first; }
    /// The battle has ended, and the HUD is about to be hidden.
    virtual void onLeaveBattle() {}
    void clear() override;
    void resize(int width, int height, bool fitHeight) override;

    /// Whether the health bars and deploy clocks show.
    virtual bool isEnabled() const { return false; }
    virtual void setIsEnabled(bool) {}
    void toggle() { setIsEnabled(!isEnabled()); }

protected:
    /// `bannerOffset` is how far below the HUD's middle the banners stand.
    explicit BaseBattleUI(int bannerOffset) : _bannerOffset(bannerOffset) {}

    void updateLayout() override;

    Weak<BattleScreen> screen;
    bool _firstState = false;

private:
    void setPopPanelsPosition();

    const int _bannerOffset;
    bool _hasOvertimeMusic = false;
};

} // namespace mq::game
