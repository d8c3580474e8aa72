/*
 * Builds a grid of clan badge pictures once in init(), then keeps it scrollable and faded toward
 * its bottom edge. Each picture is paired with its badge id in _ids, so a tap travels from
 * onBadgeTap() through badgeIdOf() to onBageClick. resize() has to run before the grid is shown,
 * since the hit area starts at 1 by 1 and its height drives the fade, which onScrollerMove() works
 * out again.
 */
#include "game/screens/clan/ui/create/SelectBageContent.h"

#include "frameworks/gpu/HitArea.h"
#include "frameworks/gpu/mouse/StarMouseUtil.h"
#include "frameworks/skeletal/ExternalAssetLibrary.h"
#include "game/GameSYS.h"
#include "game/gfx/GFXAssets.h"
#include "game/uiComponents/scroll/TBScrollerGpu.h"
#include "game/utils/ItemArrangeUtil.h"
#include "util/Errors.h"
#include "util/layout/LayoutUtil.h"

namespace mq::game {

using display::StarMouseUtil;

namespace {

constexpr int WINDOW_SHORTFALL = 350;
constexpr int FADE_END = 250;
constexpr int FADE_LENGTH = 250;
constexpr double GRID_WIDTH =
    SelectBageContent::ITEMS_COUNT_IN_ROW * (SelectBageContent::ITEM_WIDTH + SelectBageContent::ITEM_X_PADDING);

} // namespace

// With height 1000, a badge whose top is at 600 gets (1000 - 250 - 600) / 250 = 0.6.
double badgeAlpha(double top, double height)
{
    return std::clamp((height - FADE_END - top) / FADE_LENGTH, 0.0, 1.0);
}

int offeredBadgeCount(int pictureCount)
{
    // A library of 21 pictures gives (21 - 1) / 2 = 10 badges.
    return std::max((pictureCount - 1) / 2, 0);
}

SelectBageContent::SelectBageContent()
{
    if (_instance)
        throw SingletonError();
    _instance = this;
}

SelectBageContent::~SelectBageContent()
{
    _instance = nullptr;
}

void SelectBageContent::init()
{
    _hitArea = addChild(create<display::HitArea>(1, 1));
    _bagePlace = addChild(create<gpu::Sprite>());
    _scroller = create<TBScrollerGpu>(_bagePlace, Rectangle{0, 0, 1, 1}, this, this);
    _scroller->addReceiver(this);

    const auto& assets = *GameSYS::assets;
    const int count = offeredBadgeCount(static_cast<int>(assets.clanIconsLib->getNames().size()));
    // Ids start at 1, as badge 0 is not offered, which leaves 0 free to mean "no badge" in
    // badgeIdOf().
    for (int id = 1; id <= count; ++id) {
        const auto badge = create<gpu::Image>(assets.getClanIcon(id));
        _ids[badge.get()] = id;
        StarMouseUtil::addClickEventListener(showing(), badge, {this, &SelectBageContent::onBadgeTap});
        _badges.push_back(badge);
    }
    ItemArrangeUtil::apply(
        GRID_WIDTH, _bagePlace, _badges,
        {.intervalY = ITEM_Y_PADDING, .intervalX = ITEM_X_PADDING, .align = ItemArrangeUtilParams::ALIGN_LEFT});
    _scroller->refresh();
}

void SelectBageContent::activate(ShowingScope& picking)
{
    _scroller->activate(picking);
}

void SelectBageContent::resize(int width, int height)
{
    LayoutUtil::setSize(_hitArea, width, height);
    // GRID_WIDTH is 6 * 132 = 792 and counts a padding of 20 after the last column too; adding it
    // back centres the visible 772.
    _bagePlace->setX((width - GRID_WIDTH + ITEM_X_PADDING) / 2);
    setMask(Rectangle{0, 0, static_cast<double>(width), static_cast<double>(height)});
    updateCurrentContentAlphas();
    _scroller->bound =
        Rectangle{0, 0, static_cast<double>(width), static_cast<double>(std::max(height - WINDOW_SHORTFALL, 1))};
    _scroller->refresh();
}

void SelectBageContent::updateCurrentContentAlphas()
{
    for (const auto& badge : _badges) {
        const double top = trunc32(badge->y() + _bagePlace->y());
        const double alpha = badgeAlpha(top, _hitArea->height());
        badge->setAlpha(alpha);
        badge->setVisible(alpha > 0 && top + badge->height() >= 0);
    }
}

int SelectBageContent::badgeIdOf(const gpu::DisplayObject* badge) const
{
    const auto found = _ids.find(badge);
    return found == _ids.end() ? 0 : found->second;
}

void SelectBageContent::onBadgeTap(display::StarMouseEvent& event)
{
    if (const int id = badgeIdOf(event.currentTarget))
        onBageClick.send(id);
}

void SelectBageContent::clearPanel()
{
    // The keys of _ids are raw pointers to these pictures, so both are emptied together.
    _badges.clear();
    _ids.clear();
    removeChildren();
}

} // namespace mq::game
