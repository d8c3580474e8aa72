/*
 * Stacks the card, chest and gold panels in one column that a scroller moves, and fades its pieces
 * near the upper and lower lines of the screen. load() fills the panels, then lays them out, then
 * records where each fading piece stands. Touch scrolling and the tween of showBuyGold() both move
 * the column's y and both lead to updateAlpha(), which works from that y and the recorded offsets.
 */
#include "game/screens/market/MarketScreen.h"

#include "display/textureCache/TextureCache.h"
#include "frameworks/gpu/HitArea.h"
#include "frameworks/gpu/StarSYS.h"
#include "game/GameSYS.h"
#include "game/data/Player.h"
#include "game/gfx/Textures.h"
#include "game/module/MainModeManager.h"
#include "game/screens/market/ui/CardsBuyPanel.h"
#include "game/screens/market/ui/ChestsBuyPanel.h"
#include "game/screens/market/ui/GoldBuyPanel.h"
#include "game/screens/market/ui/MarketPanelsTitle.h"
#include "game/uiComponents/scroll/TBScrollerGpu.h"
#include "game/view/SwapController.h"
#include "platform/core/Numbers.h"
#include "platform/gpu/Stage.h"
#include "util/layout/LayoutGroup.h"
#include "util/layout/LayoutUtil.h"

namespace mq::game {

using display::StarSYS;
using display::TextureCache;

namespace {

constexpr int CONTENT_TOP = 170;
constexpr int PANELS_GAP = 70;
constexpr double VIEWPORT_WIDTH = 1500;
constexpr double VIEWPORT_HEIGHT = 1550;

constexpr double FADE_BAND = 200;
constexpr double FADE_UPPER_LINE = 100;
constexpr double FADE_LOWER_LINE = MarketScreenUI::SIZE.y - 300;

constexpr double AUTO_SCROLL_SECONDS = 1;
constexpr double AUTO_SCROLL_DELAY = 0.5;

/// The object's y in the column: its own and that of each parent below the column.
double offsetIn(const gpu::DisplayObject& object, const gpu::DisplayObject& column)
{
    // The walk stops at the column without adding the column's own y, so the result does not
    // change as the column scrolls. A title at y 0 in a panel at y 900 gives 900.
    double offset = 0;
    for (const gpu::DisplayObject* each = &object; each && each != &column; each = each->parent())
        offset += each->y();
    return offset;
}

} // namespace

void MarketScreenUI::init()
{
    const ScreenLabels labels = useLabels(GameSYS::firstScreensCachPack(), "lable layer");
    TextureCache::suspendAllCaches();

    _battleShade = addChild(create<gpu::Image>(GameSYS::textures->bg.battleShade()));
    _topShade = addChild(create<gpu::Image>(GameSYS::textures->bg.topShade()));
    _touchArea = addChild(create<display::HitArea>(0, 0));
    _content = addChild(create<gpu::Sprite>());
    _cardsPanel = _content->addChild(create<CardsBuyPanel>(labels));
    _chestsPanel = _content->addChild(create<ChestsBuyPanel>(labels));
    _goldPanel = _content->addChild(create<GoldBuyPanel>(labels));
    addChild(_labelLayer);

    _scroller = create<TBScrollerGpu>(_content, Rectangle{0, 0, VIEWPORT_WIDTH, VIEWPORT_HEIGHT}, StarSYS::stage, this);
    _scroller->addReceiver(this);
    _swapController =
        create<SwapController>(StarSYS::stage, [] { MainModeManager::instance()->gotoCardsManagement(); }, nullptr);
    TextureCache::resumeAllCaches();
}

void MarketScreenUI::load()
{
    TextureCache::suspendAllCaches();
    _cardsPanel->load();
    _chestsPanel->load();
    _goldPanel->load();
    TextureCache::resumeAllCaches();

    // The layout stacks the panels by their heights, which are set by the loads above.
    // fillFadeList() at the end reads the positions made here, so it has to come after.
    updateLayout();
    // The screen before may have hidden the counters, as the locked screen does.
    showCurrencyPanel();
    showSettingsButton();
    showMainButtonsPanel();
    _scroller->activate(showing());
    _swapController->activate(showing());
    fillFadeList();
}

void MarketScreenUI::clear()
{
    tween::kill(_autoScroll);
    _cardsPanel->clear();
    _chestsPanel->clear();
    _goldPanel->clear();
}

void MarketScreenUI::fillFadeList()
{
    _faded.clear();
    const auto add = [this](const Ref<gpu::DisplayObject>& object, double height) {
        // The offset is a copy of the layout at this moment, so the list has to be filled again
        // when a panel's height or place changes.
        _faded.push_back({object, height, offsetIn(*object, *_content)});
    };
    add(_cardsPanel, _cardsPanel->baseHeight());
    add(_chestsPanel->title(), _chestsPanel->title()->baseHeight());
    add(_chestsPanel->itemsPlace(), ChestBuyItem::HEIGHT);
    add(_goldPanel->title(), _goldPanel->title()->baseHeight());
    add(_goldPanel->itemsPlace(), GoldBuyItem::HEIGHT);
    updateAlpha();
}

void MarketScreenUI::updateLayout()
{
    using namespace LayoutUtil;
    BaseScreenUI::updateLayout();
    setSize(_battleShade, baseWidth() + 1, baseHeight());
    setSameWidth(_topShade, _battleShade);
    setSize(_touchArea, baseWidth(), baseHeight());

    moveToSameCenterX(_chestsPanel, _cardsPanel);
    moveBelow(_chestsPanel, _cardsPanel, PANELS_GAP);
    moveToSameCenterX(_goldPanel, _cardsPanel);
    moveBelow(_goldPanel, _chestsPanel, PANELS_GAP);
    moveToCenterX(_content, LayoutUtil::halfOf(baseWidth()));
    moveToTopBound(_content, CONTENT_TOP);
    updateAlpha();

    // The bound takes its corner after the column has been put at its start, because showBuyGold()
    // uses bound.y as that resting place.
    _scroller->bound.x = _content->x();
    _scroller->bound.y = _content->y();
    _scroller->refresh();
}

void MarketScreenUI::updateAlpha()
{
    const double lowerLimit = FADE_LOWER_LINE - FADE_BAND;
    for (const Faded& faded : _faded) {
        const double top = trunc32(_content->y() + faded.offset);
        // At the top a piece fades by its lower edge. With height 560 the limit is 100 + 200 - 560
        // = -260: at top -260 alpha is 1, at -360 it is 0.5, and at -460, with the lower edge on
        // the upper line, it is 0. At the bottom the piece's top edge counts instead.
        const double upperLimit = trunc32(FADE_UPPER_LINE + FADE_BAND - faded.height);
        if (top > upperLimit && top < lowerLimit)
            faded.object->setAlpha(1);
        else if (top > lowerLimit)
            faded.object->setAlpha(1 - (top - lowerLimit) / FADE_BAND);
        else
            faded.object->setAlpha(1 - (upperLimit - top) / FADE_BAND);
    }
}

void MarketScreenUI::updatePanelsAlpha()
{
    updateAlpha();
}

void MarketScreenUI::onScrollerMove()
{
    updatePanelsAlpha();
    // A move by the scroller ends the automatic scroll, which would otherwise pull the column on
    // towards its own target.
    tween::kill(_autoScroll);
}

void MarketScreenUI::setScroll()
{
    _scroller->activate();
}

void MarketScreenUI::showBuyGold()
{
    // With bound.y 170 and the gold panel at 1900 the column has to go to -1730 for the panel to
    // stand at 170. If minY() is -1500, the larger value wins and the column stops there.
    const double target = std::max(_scroller->bound.y - _goldPanel->y(), _scroller->minY());
    tween::kill(_autoScroll);
    // The tween reports to updatePanelsAlpha() and not to onScrollerMove(), which would kill the
    // tween at its first step.
    _autoScroll = tween::to(_content, AUTO_SCROLL_SECONDS)
                      .y(target)
                      .delay(AUTO_SCROLL_DELAY)
                      .onUpdate({this, &MarketScreenUI::updatePanelsAlpha});
}

void MarketScreenUI::addHandlers()
{
    Player& player = *Player::instance();
    // Chests and gold packs are paid in the hard currency and card offers in the soft one, so a
    // change recolours just the panels it concerns.
    showing().on(player.money.hard.onChange, {this, &MarketScreenUI::onCrystalsChanged});
    showing().on(player.money.soft.onChange, {this, &MarketScreenUI::onGoldChanged});
}

void MarketScreenUI::onCrystalsChanged()
{
    _chestsPanel->checkPriceColor();
    _goldPanel->checkPriceColor();
}

void MarketScreenUI::onGoldChanged()
{
    _cardsPanel->checkPriceColor();
}

void MarketScreen::onShow()
{
    ScreenOf::onShow();
    ui()->addHandlers();
}

} // namespace mq::game
