#pragma once

#include "game/screens/cardInfo/ui/StatsGrid.h"

namespace mq::game {

/// The pop-up with the stats of the unit that a card summons. Its origin is that of its rows, which its background
/// surrounds.
class SummonStatsPanel final : public StatsGrid {
public:
    static constexpr int ITEM_Y_PADDING = 140;

    /// False, and no rows, for a card that summons nothing.
    bool load(bool readOnly, const Ref<CardData>& card);

private:
    void init() override;
    void updateContentPosition();

    Ref<gpu::Image> _bg;
    Ref<display::NativeTextArea> _title;
    Ref<display::NativeTextArea> _level;
    Ref<display::NativeTextArea> _levelBonus;
};

} // namespace mq::game
