/*
 * Plays the change between two decks of eight on one timeline. prepareForAnimation draws the old
 * tiles into a shared texture and puts an image in the place of each. animate then reads the
 * positions of those images twice: as the targets of the new tiles and as the starting points of
 * the images' own exit. finish removes the images and releases the texture, whether the timeline
 * ran out or checkKill cut it short.
 */
#include "game/screens/cards/ui/BattleDeckChangeAnimation.h"

#include "display/textureCache/RectPackUtil.h"
#include "game/screens/cards/ui/CardSection.h"
#include "platform/gpu/RenderTexture.h"
#include "platform/tween/Timeline.h"

namespace mq::game {

namespace {

constexpr int ROW = CardSection::ITEMS_COUNT_IN_ROW;
constexpr Point TILE{CardItem::WIDTH, CardItem::HEIGHT};
constexpr int SNAPSHOT_SIZE = 2048;

constexpr double SMALL_SCALE = 0.6;
constexpr double RAISED_SCALE = 1.1;
constexpr double FLIGHT_TIME = 0.2;
constexpr double SETTLE_TIME = 0.15;
constexpr double STAGGER = 0.03;
constexpr double FIRST_ROW_START = 0.2;
constexpr double SECOND_ROW_START = 0.25;

/// Where a tile that rests at `place` stands while it is enlarged about its middle.
Point raised(Point place)
{
    return place - TILE * ((RAISED_SCALE - 1) / RAISED_SCALE / 2);
}

} // namespace

void BattleDeckChangeAnimation::prepareForAnimation()
{
    const CardItems& tiles = _deck.cards();
    // All regions start out at the origin, and packing gives each its own spot in the snapshot.
    std::vector<Rectangle> regions(tiles.size(), {0, 0, TILE.x, TILE.y});
    display::RectPackUtil::packRects(regions);

    _images.clear();
    _snapshot = create<gpu::RenderTexture>(SNAPSHOT_SIZE, SNAPSHOT_SIZE);
    for (std::size_t slot = 0; slot < tiles.size(); ++slot) {
        CardItem& tile = *tiles[slot];
        tile.setLayers();
        _snapshot->draw(tile, Matrix::translation(regions[slot].x, regions[slot].y));

        // The image shows a region of the snapshot and holds no copy, so the snapshot has to last
        // as long as the images do.
        const auto image = create<gpu::Image>(gpu::Texture::fromTexture(_snapshot, regions[slot]));
        image->setPosition(tile.position());
        _images.push_back(_deck.cardsPanel()->addChild(image));
        tile.removeFromParent();
    }
}

void BattleDeckChangeAnimation::animate()
{
    _timeline = create<tween::Timeline>(tween::Ease::QuadOut);
    // Measured before the first new tile joins the panel and could change its width.
    const double fanX = _deck.cardsPanel()->width() / 2 - TILE.x;
    dealIn(0, FIRST_ROW_START, {fanX, _images.at(0)->y() + TILE.y / 3});
    dealIn(ROW, SECOND_ROW_START, {fanX, _images.at(ROW)->y()});
    dropImages();
    _timeline->onComplete = {this, &BattleDeckChangeAnimation::finish};
    _timeline->play();
}

void BattleDeckChangeAnimation::dealIn(int firstSlot, double time, Point fanStart)
{
    // Goes from the right end of the row to the left, so each tile lies over its right-hand
    // neighbour. The first row starts its tiles at 0.2, 0.23, 0.26 and 0.29; the last of them
    // lands after 0.2 + 0.15 more, at 0.64. The second row runs 0.05 later and ends at 0.69.
    for (int slot = firstSlot + ROW - 1; slot >= firstSlot; --slot) {
        const auto tile = _deck.cardsPanel()->addChild(_deck.cards().at(slot));
        // Keeps other alpha updates from disturbing the fade until finish() allows them again.
        tile->setCanUpdateAlpha(false);
        tile->setScale(SMALL_SCALE);
        tile->setAlpha(0);
        tile->setPosition(fanStart);

        const Point place = _images.at(slot)->position();
        _timeline->to(tile, FLIGHT_TIME, time).x(raised(place).x).y(raised(place).y).scale(RAISED_SCALE).alpha(1);
        _timeline->to(tile, SETTLE_TIME, time + FLIGHT_TIME).x(place.x).y(place.y).scale(1);

        fanStart.x -= SMALL_SCALE * tile->width();
        time += STAGGER;
    }
}

void BattleDeckChangeAnimation::dropImages()
{
    double time = 0;
    // Right to left in each row, upper row first. Slot 3 starts at 0 and slot 4 at 0.21, so the
    // last image is gone at 0.56, before the last new tile has settled.
    for (const int slot : {3, 2, 1, 0, 7, 6, 5, 4}) {
        const auto& image = _images.at(slot);
        const Point place = image->position();
        // Both rows shrink to the right, and toward the gap between them.
        const Point end = place + Point{TILE.x, slot < ROW ? TILE.y : 0} * (1 - SMALL_SCALE);
        _timeline->to(image, SETTLE_TIME, time).x(raised(place).x).y(raised(place).y).scale(RAISED_SCALE);
        // At a scale of 0.6, a shift by 0.4 of the tile keeps one corner still: the lower right in
        // the upper row, the upper right in the lower row.
        _timeline->to(image, FLIGHT_TIME, time + SETTLE_TIME).x(end.x).y(end.y).scale(SMALL_SCALE).alpha(0);
        time += STAGGER;
    }
}

void BattleDeckChangeAnimation::checkKill()
{
    // Holds a reference of its own, since completing leads to finish(), which lets go of _timeline
    // while this call is still running.
    if (const auto running = _timeline)
        running->complete();
}

void BattleDeckChangeAnimation::finish()
{
    // The images leave the panel before the snapshot they draw from is disposed of.
    for (const auto& image : std::exchange(_images, {}))
        image->removeFromParent();
    for (const auto& tile : _deck.cards())
        tile->setCanUpdateAlpha(true);
    std::exchange(_snapshot, nullptr)->dispose();
    tween::kill(_timeline);
}

} // namespace mq::game
