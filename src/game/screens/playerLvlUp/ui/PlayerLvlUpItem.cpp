/*
 * Shows one tower's gains: a title band on top, the framed picture below it, and health and damage
 * rows to the right. The parts are created once, and load picks picture and title by unit, fills
 * the rows and then lays out again, since the picture's size drives the borders, the rows and the
 * title.
 */
#include "game/screens/playerLvlUp/ui/PlayerLvlUpItem.h"

#include "app/AppSYS.h"
#include "app/locale/ILocale.h"
#include "game/GUI/DesignHelper.h"
#include "game/GameSYS.h"
#include "game/gfx/GFXAssets.h"
#include "game/gfx/Textures.h"
#include "game/logicServer/lib/UnitLibrary.h"
#include "game/screens/ScreenParts.h"
#include "game/screens/cardInfo/statsItems/StatsItems.h"
#include "util/layout/LayoutUtil.h"

namespace mq::game {

namespace {

constexpr int TITLE_WIDTH = 700;
constexpr int TITLE_SIZE = 52;
/// The name sits a little high on its ribbon.
constexpr int TITLE_RISE = 10;
constexpr int ROW_STEP = 130;
constexpr int STATS_GAP = 50;

} // namespace

void PlayerLvlUpItem::init()
{
    _title = addChild(create<gpu::Sprite>());
    _titleBg = addTitleBand(*_title, TITLE_WIDTH);
    _titleTF = _labels.add(*_title, "", TITLE_SIZE);

    _card = addChild(create<gpu::Sprite>());
    _picture = _card->addChild(create<gpu::Image>());
    _rarityBorder = _card->addChild(create<gpu::Image>(GameSYS::textures->bg.card_br_01()));
    _border = _card->addChild(create<gpu::Image>(DesignHelper::COMMON_BORDER));
    DesignHelper::centerGridBorder(_rarityBorder);
    DesignHelper::centerGridBorder(_border);

    // Rows of the item's own: the pooled rows of card info may be on show at the same time.
    _stats = addChild(create<gpu::Sprite>());
    _health = _stats->addChild(create<HealthStatsItem>());
    _damage = _stats->addChild(create<DamageStatsItem>());
}

void PlayerLvlUpItem::load(int unitId)
{
    const bool isMain = unitId == battle::UnitLibrary::MAIN_TOWER;
    _picture->setTexture(GameSYS::assets->getCardTextureByNane(isMain ? "main_tower" : "towe"));
    _picture->readjustSize();
    _titleTF->setText(AppSYS::locale->text(isMain ? "screens.PlayerProfile.towers.mainTitle"
                                                  : "screens.PlayerProfile.towers.supportTitle"));
    // The two rows have different types, so they are converted to the common base Ref for the list
    // to have one element type.
    for (const Ref<BaseStatsItem>& row : {Ref<BaseStatsItem>(_health), Ref<BaseStatsItem>(_damage)}) {
        row->towerLevelUPLoad(unitId);
        row->setTitleColor(BaseStatsItem::PALE_YELLOW, true);
    }
    updateLayout();
}

void PlayerLvlUpItem::updateLayout()
{
    LayoutUtil::moveToSameCenter(_titleTF, _titleBg, 0, -TITLE_RISE);

    const double width = _picture->width();
    const double height = _picture->height();
    // Both borders follow the picture: at 300 by 400 the inner one is 292 by 388 and the outer one
    // 304 by 401.
    LayoutUtil::setSize(_rarityBorder, width - 8, height - 12);
    LayoutUtil::setSize(_border, width + 4, height + 1);
    LayoutUtil::moveToSameCenter(_rarityBorder, _picture);
    LayoutUtil::moveToSameCenter(_border, _picture);

    // Must precede the reading of the stats' height, which depends on how far down the second row
    // stands.
    _damage->setY(ROW_STEP);
    const double top = _titleBg->height();
    _card->setPosition(0, top);
    // Centres the rows on the picture. With a top of 80, a picture 400 high and rows 250 high, y
    // is 80 + 75 = 155.
    _stats->setPosition(_card->x() + width + STATS_GAP, top + (height - _stats->height()) / 2);
    // Centres the band over picture and rows together. If the rows start at 350 and are 450 wide,
    // x is (800 - 700) / 2 = 50; content narrower than 700 gives a negative x.
    _title->setX((_stats->x() + _stats->width() - TITLE_WIDTH) / 2);
}

} // namespace mq::game
