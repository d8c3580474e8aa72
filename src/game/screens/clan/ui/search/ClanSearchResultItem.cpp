/*
 * Fills a reusable row with one clan. load() builds the children at the first fill and afterwards
 * just changes their contents. The layout works from the right edge inwards: the trophies fix the
 * cup, and the cup fixes how much room the title has. toPool() hands the row to the shared pool,
 * and clear() removes what the last showing left on it.
 */
#include "game/screens/clan/ui/search/ClanSearchResultItem.h"

#include "display/components/gpu/label/VivarLabelFactory.h"
#include "display/components/gpu/textArea/BitmapTextArea.h"
#include "game/GUI/DesignHelper.h"
#include "game/data/ClanData.h"
#include "game/gfx/GFXAssets.h"
#include "game/gfx/Textures.h"
#include "game/screens/ScreenParts.h"
#include "game/utils/TextUtil.h"
#include "util/layout/LayoutUtil.h"

namespace mq::game {

namespace {

constexpr int PLACE_BLOCK_WIDTH = 110;
constexpr int BADGE_X = 130;
constexpr int BADGE_SIZE = 96;
constexpr int TEXT_X = 250;
constexpr int RIGHT_MARGIN = 30;
constexpr int TITLE_SIZE = 38;
constexpr int TITLE_CUP_GAP = 20;

// Stays null until pool() is first called.
Ref<Pool<ClanSearchResultItem>> rows;

} // namespace

Pool<ClanSearchResultItem>& ClanSearchResultItem::pool()
{
    if (!rows)
        rows = create<Pool<ClanSearchResultItem>>();
    return *rows;
}

// Children are added from back to front, so the plates come before the digits and pictures that
// lie on them.
void ClanSearchResultItem::build(const ScreenLabels& labels, const Ref<gpu::RenderLayer>& numbersLayer)
{
    const auto& textures = *GameSYS::textures;
    addPlate(*this, textures.bg.bg_message_02(), ITEM_WIDTH, ITEM_HEIGHT);
    // 112 - 16 = 96 high and placed at y = 8, which leaves 8 free above and below.
    _placeBg = addPlate(*this, textures.bg.bg_top_01_03(), PLACE_BLOCK_WIDTH, ITEM_HEIGHT - 16);
    _placeBg->setPosition(8, 8);
    _place = display::VivarLabelFactory::default42BitmapLabel();
    _place->setRenderLayer(numbersLayer);
    addChild(_place->display());
    _badge = addChild(create<gpu::Image>());
    _title = labels.add(*this, "", TITLE_SIZE);
    _members = labels.add(*this, "", 28, 0xC8D2F0);
    _cup = addChild(create<gpu::Image>(textures.imgs.ico_rate_01()));
    _rate = display::VivarLabelFactory::default32BitmapLabel();
    _rate->setRenderLayer(numbersLayer);
    addChild(_rate->display());
    _isBuilt = true;
}

void ClanSearchResultItem::load(Ref<ClanData> clan, int place, const Ref<gpu::RenderLayer>& labelLayer,
                                const Ref<gpu::RenderLayer>& numbersLayer, const Ref<display::TextureCache>& cache)
{
    // A reused row skips this and keeps its children, so everything that depends on the clan has
    // to be set below, on each load.
    if (!_isBuilt)
        build({labelLayer, cache}, numbersLayer);
    _clan = std::move(clan);

    _place->setText(std::to_string(place));
    LayoutUtil::moveToSameCenter(_place, _placeBg);

    _badge->setTexture(GameSYS::assets->getClanIcon(_clan->clanIcon));
    // The image still has the size of the previous clan's icon, so it takes the new one's before
    // being measured.
    _badge->readjustSize();
    // Shrinks but never enlarges: a 192 x 120 icon gets 96 / 192 = 0.5 and becomes 96 x 60, while
    // a 64 x 64 one stays as it is. The 1.0 in the max keeps an image without size from dividing
    // by zero.
    const double scale = std::min(1.0, BADGE_SIZE / std::max({_badge->width(), _badge->height(), 1.0}));
    _badge->setScale(scale);
    LayoutUtil::moveToCenter(_badge, BADGE_X + LayoutUtil::halfOf(BADGE_SIZE), LayoutUtil::halfOf(ITEM_HEIGHT));

    _rate->setText(std::to_string(_clan->rate));
    // The number ends at 1044 - 30 = 1014 and grows to the left, so the cup can be placed only
    // after it.
    LayoutUtil::moveToRightBound(_rate, ITEM_WIDTH - RIGHT_MARGIN);
    LayoutUtil::moveToCenterY(_rate, LayoutUtil::halfOf(ITEM_HEIGHT));
    LayoutUtil::moveLeftOf(_cup, _rate, -8);
    LayoutUtil::moveToCenterY(_cup, LayoutUtil::halfOf(ITEM_HEIGHT));

    // A long name shrinks into the room before the cup rather than run under it.
    _title->setText(_clan->title);
    // With the cup at x = 900 the title gets 900 - 20 - 250 = 630.
    const double room = _cup->x() - TITLE_CUP_GAP - TEXT_X;
    // Worked out from TITLE_SIZE each time, so a short name does not inherit the small size of a
    // long one shown before.
    _title->setFontSize(TextUtil::getCurrentSize(_clan->title, TITLE_SIZE, room, true));
    _members->setText(DesignHelper::textOf("screens.Clans.Members") + " " + std::to_string(_clan->membersCount) + "/" +
                      std::to_string(DesignHelper::MAX_CLAN_MEMBERS_COUNT));
    _title->move(TEXT_X, 14);
    // Follows the title's final font size, as its place depends on the title's height.
    LayoutUtil::moveBelow(_members, _title, 2);
    _members->setX(TEXT_X);
}

void ClanSearchResultItem::toPool()
{
    // The pool gets a reference of its own, so the row outlives the panel's.
    pool().push(Ref(this));
}

// Lets go of the clan so that an idle row does not keep it alive, and restores full opacity for
// the next use.
void ClanSearchResultItem::clear()
{
    removeFromParent();
    _clan = nullptr;
    setAlpha(1);
}

} // namespace mq::game
