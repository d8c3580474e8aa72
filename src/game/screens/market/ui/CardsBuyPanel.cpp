/*
 * Shows the day's card offers in up to two rows of pooled tiles, under a heading with a running
 * countdown. load() gives the old tiles back, takes new ones from the pool, places the heading and
 * the rows and then sizes the background around them. baseHeight() is the height of that
 * background, so it has to be asked after load(). The countdown is a chain of delayed calls, one
 * second apart, in which each call books the next while a flag allows it.
 */
#include "game/screens/market/ui/CardsBuyPanel.h"

#include "app/AppSYS.h"
#include "app/locale/ILocale.h"
#include "game/GameSYS.h"
#include "game/data/Player.h"
#include "game/gfx/Textures.h"
#include "game/lib/AdaptedLibraries.h"
#include "game/screens/market/ui/CardBuyItem.h"
#include "game/utils/TimeUtil.h"
#include "platform/core/Numbers.h"
#include "util/layout/LayoutGroup.h"
#include "util/layout/LayoutUtil.h"
#include "util/layout/MeasureUtil.h"

#include <algorithm>

namespace mq::game {

namespace {

constexpr double PLATE_SHARE = 0.6;
constexpr int PLATE_PADDING = 20;
constexpr int TITLE_LEFT = 210;
constexpr int LINE_GAP = 20;
constexpr int COUNTDOWN_GAP = 10;
constexpr std::uint32_t COUNTDOWN_COLOR = 0x77F633;

constexpr int FIRST_ROW = 3;
constexpr int TILE_GAP = 5;
constexpr int TITLE_TOP = 30;
constexpr int TILES_GAP = 20;
constexpr int BOTTOM_PADDING = 30;

} // namespace

void CardsBuyPanelTitle::init()
{
    _plate = addChild(create<gpu::Image>(GameSYS::textures->bg.bg_txt_02()));
    _plate->setScale9Grid(Rectangle{20, 20, 2, 2});
    _title = _labels.addText(*this, "screens.Market.cards.title", 52);
    _appear = _labels.addText(*this, "screens.Market.cards.appear", 42);
    // The countdown shares the label layer but takes the timers' cache, apart from the heading's
    // other two texts.
    const ScreenLabels timers{_labels.layer, GameSYS::timersCachPack()};
    _countdown = timers.add(*this, "", 42, COUNTDOWN_COLOR);
}

void CardsBuyPanelTitle::updateContentPosition(int panelWidth)
{
    using namespace LayoutUtil;
    _panelWidth = panelWidth;
    _plate->setWidth(panelWidth * PLATE_SHARE);
    _plate->setHeight(MeasureUtil::getHeight(_title) + PLATE_PADDING);
    moveToPosition(_plate, 0, 0);
    moveToLeftBound(_title, TITLE_LEFT);
    moveToSameCenterY(_title, _plate);
    centreCountdownLine();
}

void CardsBuyPanelTitle::centreCountdownLine()
{
    using namespace LayoutUtil;
    moveRightOf(_countdown, _appear, COUNTDOWN_GAP);
    moveToSameCenterY(_countdown, _appear);
    const LayoutGroup line(_appear, _countdown);
    // In whole units: half of an odd width is rounded down.
    const int middle = _panelWidth / 2;
    moveToCenterX(line, middle);
    moveBelow(line, _title, LINE_GAP);
}

int CardsBuyPanelTitle::baseHeight() const
{
    return std::max(MeasureUtil::getBottom(_appear), MeasureUtil::getBottom(_countdown));
}

void CardsBuyPanelTitle::startTimer()
{
    if (std::exchange(_isTimerRunning, true)) {
        // The chain that runs already takes the next second.
        _nextUpdate.kill();
    }
    updateTimer();
}

void CardsBuyPanelTitle::stopTimer()
{
    _isTimerRunning = false;
    _nextUpdate.kill();
}

void CardsBuyPanelTitle::updateTimer()
{
    if (!_isTimerRunning)
        return;
    // Dividing by 1000 and truncating turns 90500 into 90. A time that has run out counts as 0 and
    // not as a negative number.
    const int seconds = std::max(0, trunc32(Player::instance()->market.timeLeft() / 1000));
    const std::string text = TimeUtil::getShortTimeInHoursAndMin(seconds, {.wholeMinutes = true});
    // The check comes every second, but the line is centred again just when the text, and with it
    // perhaps the width, has changed.
    if (text != _countdown->text()) {
        _countdown->setText(text);
        centreCountdownLine();
    }
    _nextUpdate = tween::delayedCall(1, {this, &CardsBuyPanelTitle::updateTimer});
}

SimplePool<CardBuyItem>& CardsBuyPanel::pool()
{
    static SimplePool<CardBuyItem> tiles;
    return tiles;
}

void CardsBuyPanel::init()
{
    _background = addChild(create<gpu::Image>(GameSYS::textures->bg.replay_bg_01()));
    _background->setScale9Grid(Rectangle{18, 15, 5, 5});
    _background->setWidth(WIDTH);
    _title = addChild(create<CardsBuyPanelTitle>(_labels));
    _itemsPlace = addChild(create<gpu::Sprite>());
}

void CardsBuyPanel::load()
{
    clear();
    const Player& player = *Player::instance();
    LayoutGroup firstRow;
    LayoutGroup secondRow;
    for (const Ref<MarketCardData>& offer : player.market.availableCards) {
        const auto found = player.cards.cardByLibID.find(offer->card->id);
        // An offer without an entry in the player's cards gets no tile and takes no place in a
        // row.
        if (found == player.cards.cardByLibID.end())
            continue;
        const Ref<CardBuyItem> tile = _itemsPlace->addChild(pool().pop());
        tile->loadLayers(_labels.layer, _labels.cache);
        tile->load(found->second, offer);
        (std::ssize(_items) < FIRST_ROW ? firstRow : secondRow).addElement(tile);
        // The row above is chosen by the number of tiles placed so far, so the push has to follow
        // it: at sizes 0, 1 and 2 the tile goes to the first row, from 3 on to the second.
        _items.push_back(tile);
    }
    _title->updateContentPosition(WIDTH);
    _title->startTimer();
    checkPriceColor();

    using namespace LayoutUtil;
    firstRow.arrangeInHorizontalLineWithSpacing(TILE_GAP);
    secondRow.arrangeInHorizontalLineWithSpacing(TILE_GAP);
    moveToPosition(_itemsPlace, 0, 0);
    moveToTopBound(firstRow, 0);
    moveBelow(secondRow, firstRow, TILE_GAP);
    // Three tiles of 340 with gaps of 5 take 1030, so around the middle of 1526 the row starts at
    // 248.
    moveToCenterX(firstRow, WIDTH / 2.0);
    moveToCenterX(secondRow, WIDTH / 2.0);

    moveToTopBound(_title, TITLE_TOP);
    moveToTopBound(_itemsPlace, MeasureUtil::getBottom(_title) + TILES_GAP);
    // Without tiles there is nothing to measure and the height is taken as 0. Two rows of tiles
    // give 560 + 5 + 560 = 1125.
    const int tilesHeight = _items.empty() ? 0 : MeasureUtil::getHeight(LayoutGroup(firstRow, secondRow));
    _background->setHeight(_itemsPlace->y() + tilesHeight + BOTTOM_PADDING);
}

void CardsBuyPanel::clear()
{
    // The list is emptied first and the loop runs over its old contents. A tile leaves its parent
    // before it goes to the pool, so it is free when it is next taken.
    for (const Ref<CardBuyItem>& tile : std::exchange(_items, {})) {
        tile->clear();
        _itemsPlace->removeChild(tile);
        pool().push(tile);
    }
}

void CardsBuyPanel::checkPriceColor()
{
    for (const auto& tile : _items)
        tile->checkPriceColor();
}

int CardsBuyPanel::baseHeight() const
{
    return trunc32(_background->height());
}

} // namespace mq::game
