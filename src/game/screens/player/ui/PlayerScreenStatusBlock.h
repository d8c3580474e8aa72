/*
 * Declares a panel whose width is fixed by its constants and whose rows outlive each load, so new
 * statistics refill the existing items.
 */
#pragma once

#include "game/screens/player/playerStatsItems/PlayerStatsItems.h"
#include "game/screens/player/ui/PlayerScreenBlockTitle.h"

namespace mq::game {

/// A player's lifetime figures, two to a line under a heading.
class PlayerScreenStatusBlock final : public gpu::Sprite, public ILayoutMeasurable {
public:
    // Sets the line width together with the count below, and stands in for a row that reports no
    // width when lines are split.
    static constexpr int ITEM_WIDTH = 500;
    static constexpr int ITEMS_COUNT_IN_ROW = 2;

    explicit PlayerScreenStatusBlock(const ScreenLabels& labels) : _labels(labels) {}

    void load(const StatisticData& statistics);

    const std::vector<Ref<PlayerStatsItem>>& rows() const { return _rows; }

    int baseWidth() const override;
    int baseHeight() const override;

private:
    void init() override;
    void arrangeRows();

    ScreenLabels _labels;
    Ref<PlayerScreenBlockTitle> _title;
    Ref<gpu::Sprite> _place;
    std::vector<Ref<PlayerStatsItem>> _rows;
};

} // namespace mq::game
