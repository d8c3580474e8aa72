#pragma once

#include "game/screens/cardInfo/statsItems/CardStatsFactory.h"

namespace mq::game {

/// What the upgrade show has beside the card: its name on a ribbon, and the stats that grow.
class CardLevelUpPanel final : public gpu::Sprite {
public:
    static constexpr int CARD_LEVEL_UP_BOTTOM_Y = 1090;

    /// Takes a second copy of each upgradeable row, which must happen before the card's level has risen.
    void load(const Ref<CardData>& card, const StatsRows& gridRows);
    void clear() { CardStatsFactory::backCardStats(_rows); }
    /// Centres everything, the card of that size included, on a screen of that width, and returns the card's place.
    Point updateContentPosition(Point cardSize, int screenWidth);

    const StatsRows& rows() const { return _rows; }

private:
    void init() override;

    Ref<gpu::Image> _ribbon;
    Ref<display::NativeTextArea> _title;
    StatsRows _rows;
};

} // namespace mq::game
