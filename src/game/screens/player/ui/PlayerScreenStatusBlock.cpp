/*
 * Creates six statistic rows and flows them into centred lines below a heading. The arrangement
 * happens once in init, from the widths the rows report then; load passes new figures to the same
 * rows and leaves their positions alone. The rows share one container, so placing that under the
 * title moves them together.
 */
#include "game/screens/player/ui/PlayerScreenStatusBlock.h"

#include "game/GUI/DesignHelper.h"
#include "game/data/UserData.h"
#include "util/layout/LayoutUtil.h"

namespace mq::game {

namespace {

constexpr int GAP_X = DesignHelper::scaleNum(15);
constexpr int LINE_HEIGHT = DesignHelper::scaleNum(70);
// Two items and the one gap between them: 2 * 500 + GAP_X.
constexpr int LINE_WIDTH =
    (PlayerScreenStatusBlock::ITEM_WIDTH + GAP_X) * PlayerScreenStatusBlock::ITEMS_COUNT_IN_ROW - GAP_X;
constexpr int BELOW_TITLE = 20;
constexpr int VALUE_SIZE = 52;

} // namespace

void PlayerScreenStatusBlock::init()
{
    _title = addChild(create<PlayerScreenBlockTitle>(_labels, "screens.PlayerProfile.status.title"));
    _place = addChild(create<gpu::Sprite>());
    _rows = {create<PlayerWinsStatsItem>(),    create<PlayerFavoriteCardStatsItem>(),
             create<PlayerVictoryStatsItem>(), create<PlayerCardsFoundStatsItem>(),
             create<PlayerRatingStatsItem>(),  create<PlayerDonationsStatsItem>()};
    for (const auto& row : _rows) {
        row->loadLayers(_labels.cache, _labels.layer);
        _place->addChild(row);
    }
    arrangeRows();
    LayoutUtil::moveBelow(_place, _title, BELOW_TITLE);
    LayoutUtil::moveToCenterX(_title, LINE_WIDTH / 2.0);
}

void PlayerScreenStatusBlock::arrangeRows()
{
    // Rows flow into lines of at most LINE_WIDTH, each line centred in it.
    std::vector<std::vector<Ref<PlayerStatsItem>>> lines(1);
    int lineWidth = 0;
    for (const auto& row : _rows) {
        const int width = row->baseWidth() > 0 ? row->baseWidth() : ITEM_WIDTH;
        // Two rows of 500 fill the line exactly and stay together, since the test is strictly
        // greater; a third starts a new line. The check for an empty line lets an overly wide row
        // still get a line of its own.
        if (!lines.back().empty() && lineWidth + GAP_X + width > LINE_WIDTH) {
            lines.emplace_back();
            lineWidth = 0;
        }
        lineWidth += (lines.back().empty() ? 0 : GAP_X) + width;
        lines.back().push_back(row);
    }
    for (std::size_t i = 0; i < lines.size(); ++i) {
        int used = 0;
        for (const auto& row : lines[i])
            used += row->baseWidth() + (used > 0 ? GAP_X : 0);
        // The space left over is halved. A single row of 500 starts at (LINE_WIDTH - 500) / 2.
        double x = (LINE_WIDTH - used) / 2.0;
        for (const auto& row : lines[i]) {
            row->setPosition(x, static_cast<double>(i) * LINE_HEIGHT);
            x += row->baseWidth() + GAP_X;
        }
    }
}

void PlayerScreenStatusBlock::load(const StatisticData& statistics)
{
    for (const auto& row : _rows) {
        row->setValueSize(VALUE_SIZE);
        row->load(statistics);
    }
}

int PlayerScreenStatusBlock::baseWidth() const
{
    return LINE_WIDTH;
}

int PlayerScreenStatusBlock::baseHeight() const
{
    // The container's y already covers the title and the gap. The division rounds up: six rows
    // give (6 + 2 - 1) / 2 = 3 lines.
    return trunc32(_place->y()) +
           (static_cast<int>(_rows.size()) + ITEMS_COUNT_IN_ROW - 1) / ITEMS_COUNT_IN_ROW * LINE_HEIGHT;
}

} // namespace mq::game
