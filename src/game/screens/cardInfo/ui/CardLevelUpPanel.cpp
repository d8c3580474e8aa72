/*
 * Prepares the rows and the ribbon in load() and places them in updateContentPosition(), which
 * works with a rectangle for the card, as the card itself is not a child of this panel.
 */
#include "game/screens/cardInfo/ui/CardLevelUpPanel.h"

#include "game/GameSYS.h"
#include "game/data/CardData.h"
#include "game/gfx/Textures.h"
#include "game/logicServer/lib/CardLibrary.h"
#include "game/screens/ScreenLabels.h"
#include "util/layout/LayoutGroup.h"
#include "util/layout/LayoutUtil.h"

namespace mq::game {

void CardLevelUpPanel::init()
{
    const auto ribbon = GameSYS::textures->bg.title_bg_02_a();
    _ribbon = addChild(create<gpu::Image>(ribbon));
    // Only the two middle columns stretch, so the ends of the ribbon keep their shape: a texture
    // 400 wide stretches from 199 to 201.
    _ribbon->setScale9Grid(Rectangle{ribbon->width() / 2 - 1, 0, 2, ribbon->height()});
    _title = ScreenLabels().add(*this, "", 56);
}

void CardLevelUpPanel::load(const Ref<CardData>& card, const StatsRows& gridRows)
{
    constexpr int RIBBON_ENDS = 280;
    _title->setText(card->lib->title);
    // Follows setText(), since the ribbon is as wide as the title plus 280.
    LayoutUtil::setSameWidth(_ribbon, _title, RIBBON_ENDS);

    for (const auto& gridRow : gridRows) {
        if (!gridRow->upgradeable())
            continue;
        const auto row = addChild(CardStatsFactory::getPlayerCardStat(gridRow->id()));
        row->load(card, false);
        row->setTitleColor(BaseStatsItem::PALE_YELLOW, true);
        // Rows are appended, so clear() has to run before another card is loaded.
        _rows.push_back(row);
    }
}

Point CardLevelUpPanel::updateContentPosition(Point cardSize, int screenWidth)
{
    // Stands for the card in the layout, with its bottom at 1090: a height of 500 gives a top of
    // 590.
    Rectangle card{0, CARD_LEVEL_UP_BOTTOM_Y - cardSize.y, cardSize.x, cardSize.y};
    LayoutGroup block(card);
    // Without rows the card is centred alone.
    if (!_rows.empty()) {
        LayoutGroup stack;
        stack.addElements(_rows);
        stack.arrangeToSameLeft();
        stack.arrangeInVerticalLineWithSpacing(7);
        LayoutUtil::moveToSameCenterY(stack, card);
        LayoutUtil::moveRightOf(stack, card, 10);
        block.addElement(stack);
    }
    LayoutUtil::moveToCenterX(block, LayoutUtil::halfOf(screenWidth));

    LayoutUtil::moveAbove(_ribbon, block, -30);
    LayoutUtil::moveToCenterX(_ribbon, LayoutUtil::halfOf(screenWidth));
    LayoutUtil::moveToSameCenter(_title, _ribbon, 0, -10);
    // Read last, because centring the block has moved the rectangle along with it.
    return card.topLeft();
}

} // namespace mq::game
