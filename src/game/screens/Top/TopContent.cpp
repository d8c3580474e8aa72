/*
 * Shows ranking rows in a masked panel that a scroller moves, and fades each shown row by its
 * height in the holder. loadData gives the panel a capped copy of the records, centres it,
 * refreshes the scroller and activates it; after that, every move reported by the scroller
 * recomputes the opacities. The players' variant takes the same path but lowers the mask, the
 * scroll window and the rows' start to make room for a header.
 */
#include "game/screens/Top/TopContent.h"

#include "display/textureCache/TextureCache.h"
#include "frameworks/gpu/StarSYS.h"
#include "game/GameSYS.h"
#include "game/gfx/Textures.h"
#include "game/screens/ScreenLabels.h"
#include "game/uiComponents/scroll/TBScrollerGpu.h"
#include "platform/gpu/Stage.h"
#include "util/layout/LayoutGroup.h"
#include "util/layout/LayoutUtil.h"

namespace mq::game {

using display::TextureCache;

namespace {

constexpr int CACHE_SIZE = 2048;
constexpr int CACHE_PADDING = 2;
constexpr double WIDTH = 1150;
constexpr Rectangle MASK{0, 0, WIDTH, 2048};
constexpr Rectangle WINDOW{0, 10, WIDTH, 1700};
constexpr int MAX_ROWS = 100;
constexpr double TOP_FADE = 80;
constexpr double BOTTOM_BOUND = 1700;
constexpr double BOTTOM_FADE = 300;

// A row is 115 high, so with its top at 200 only its lowest 15 units still show below the header's
// edge at 300. The fade thus ends just before the row is cut off completely.
constexpr double PLAYERS_TOP_BOUND = 200;
constexpr double HEADER_HEIGHT = 300;
constexpr double PLAYERS_WINDOW_TOP = 310;
constexpr Rectangle HEADER_GRID{40, 40, 20, 20};
constexpr std::uint32_t SEASON_COLOR = 0xFFBF00;
constexpr double HEADER_TEXT_BAND = 140;

} // namespace

// With a bound of 200, a row at 240 gets (240 - 200) / 80 = 0.5, one at 1000 gets 1, and one at
// 1550 gets (1700 - 1550) / 300 = 0.5. With the default bound of -80, a row resting at 0 is
// already fully opaque.
double topRowAlpha(double y, double topBound)
{
    if (y < topBound || y >= BOTTOM_BOUND)
        return 0;
    if (y < topBound + TOP_FADE)
        return (y - topBound) / TOP_FADE;
    if (y < BOTTOM_BOUND - BOTTOM_FADE)
        return 1;
    return (BOTTOM_BOUND - y) / BOTTOM_FADE;
}

void TopContent::init()
{
    // The rows' names and clans would crowd the shared atlases.
    _cache = TextureCache::create(CACHE_SIZE, CACHE_SIZE, TextureCache::UNKNOWN_ELEMENT_SIZE,
                                  TextureCache::UNKNOWN_ELEMENT_SIZE, CACHE_PADDING);
    // The rows follow the list's answer, and their frame has enough to do. They scroll at their size.
    _cache->sendWithoutReducedCopies();
    _cache->makeFirstTextureAhead();
    // The mask sits on the holder and not on the panel, so it stays in place while the scroller
    // moves the panel under it.
    _holder = addChild(create<gpu::Sprite>());
    _holder->setMask(MASK);
    _panel = _holder->addChild(create<TopPanel>(_cache));
    _scroller = create<TBScrollerGpu>(_panel, WINDOW, display::StarSYS::stage, this);
    _scroller->addReceiver(this);
}

void TopContent::loadData(TopRowKind kind, const DataProxy::List& records)
{
    // The cap is taken against the real size, so the end never passes the list: 30 records give 30
    // rows, 250 give 100.
    const auto end = records.begin() + std::min<std::ptrdiff_t>(std::ssize(records), MAX_ROWS);
    _panel->load(kind, DataProxy::List(records.begin(), end));
    LayoutUtil::moveToCenterX(_panel, WIDTH / 2);
    _scroller->refresh();
    activate();
}

void TopContent::activate()
{
    _scroller->activate();
    updateAlpha();
}

void TopContent::clear()
{
    // The wheel scrolls the rows of an answer: with them gone there is nothing to scroll until the next one fills it.
    _scroller->deactivate();
}

void TopContent::updateAlpha()
{
    // A row's y counts from the panel's top, so the sum is its place in the holder: with the panel
    // at -560, the fifth row (y 500) lies at -60 and gets 0.25.
    for (const auto& row : _panel->items())
        row->setAlpha(topRowAlpha(_panel->y() + row->y(), _topBound));
}

PlayersTopContent::PlayersTopContent() : TopContent(PLAYERS_TOP_BOUND) {}

void PlayersTopContent::init()
{
    // The base creates the holder and the scroller that are adjusted below, so it has to run
    // first.
    TopContent::init();
    const auto header = create<gpu::Image>(GameSYS::textures->bg.bg_top_01_main_crop());
    header->setScale9Grid(HEADER_GRID);
    LayoutUtil::setSize(header, WIDTH, HEADER_HEIGHT);
    // Index 0 puts the header behind the holder, which the base has already added.
    addChildAt(header, 0);

    const ScreenLabels labels;
    const auto title = labels.addText(*this, "screens.top.seasonTitle", 52, SEASON_COLOR);
    const auto subtitle = labels.addText(*this, "screens.top.seasonSubTitle", 42, SEASON_COLOR);
    LayoutGroup lines(title, subtitle);
    lines.arrangeInVerticalLineWithSpacing(0);
    lines.arrangeToSameCenterX();
    LayoutUtil::moveToCenter(lines, WIDTH / 2, HEADER_TEXT_BAND / 2);

    _holder->setMask(Rectangle{MASK.x, HEADER_HEIGHT, MASK.width, MASK.height});
    _scroller->bound = Rectangle{WINDOW.x, PLAYERS_WINDOW_TOP, WINDOW.width, WINDOW.height};
}

void PlayersTopContent::loadData(TopRowKind kind, const DataProxy::List& records)
{
    TopContent::loadData(kind, records);
    // The rows start under the header and are cut off at its lower edge.
    _panel->setY(HEADER_HEIGHT);
    // The base computed the opacities before the panel was moved to 300, so they are computed
    // again for the new position.
    updateAlpha();
}

} // namespace mq::game
