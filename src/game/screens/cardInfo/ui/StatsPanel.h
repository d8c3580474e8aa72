#pragma once

#include "game/screens/cardInfo/ui/SummonStatsPanel.h"
#include "platform/gpu/Touch.h"
#include "platform/tween/DelayedCall.h"
#include "util/ShowingScope.h"

namespace mq::game {

/// The stats of a card, with those of its summoned unit behind the troop-level row's info button.
class StatsPanel final : public StatsGrid {
public:
    void load(const Ref<CardData>& card, bool readOnly);
    /// For a card that the screen is likely to show next: its rows are loaded and given back to the pool at once, and
    /// their labels are drawn and reduced over the coming frames, so that the screen's load finds them ready.
    static void prepareRowsAhead(const Ref<CardData>& card, bool readOnly);

private:
    void clearPanel() override;

    void init() override;
    void attachSummonPanel(BaseStatsItem& troopRow);
    void showSummonPanel();
    void hideSummonPanel();
    void onStageTouch(gpu::TouchEvent& event);

    Ref<SummonStatsPanel> _summonStatsPanel;
    Ref<gpu::Image> _hintArrow;
    tween::DelayedCall _autoClose;
    /// The touch that closes the summon panel, while it is open.
    ShowingScope _summonShown;
};

} // namespace mq::game
