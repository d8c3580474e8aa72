#pragma once

#include "game/screens/cardInfo/statsItems/CardStatsFactory.h"
#include "util/ShowingScope.h"
#include "util/layout/ILayoutMeasurable.h"

namespace mq::game {

/// Pooled stat rows in two columns, in reading order.
class StatsGrid : public ShowingPanel<gpu::Sprite>, public ILayoutMeasurable {
public:
    static constexpr int ITEMS_COUNT_IN_ROW = 2;
    static constexpr int ITEM_WIDTH = 500;
    static constexpr int ITEM_X_PADDING = 30;

    const StatsRows& statsItems() const { return _statsItems; }
    /// How far both columns have moved outward.
    double centerPadding() const { return _statsItems.empty() ? 0 : -_statsItems.front()->x(); }
    void setCenterPadding(double padding);

    /// The size of the rows at rest.
    int baseWidth() const override;
    int baseHeight() const override;

protected:
    /// How a row looks in the grid.
    static void dress(BaseStatsItem& row);
    /// Gives the rows back to the pool.
    void clearPanel() override { CardStatsFactory::backCardStats(_statsItems); }
    /// Takes the rows over. `lineStep` is from the top of one line to the top of the next.
    void arrange(StatsRows rows, int lineStep);

private:
    StatsRows _statsItems;
};

} // namespace mq::game
