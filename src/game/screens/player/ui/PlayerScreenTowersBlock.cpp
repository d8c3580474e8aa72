/*
 * Shows two towers one under the other, each with a title, a framed picture and four stat rows.
 * The outer block passes one level to both items and then stacks them. An item's load sets picture
 * and title first, fits the borders to the picture, fills the rows and finishes with its own
 * layout, since the positions depend on those sizes.
 */
#include "game/screens/player/ui/PlayerScreenTowersBlock.h"

#include "app/AppSYS.h"
#include "app/locale/ILocale.h"
#include "game/GUI/DesignHelper.h"
#include "game/gfx/GFXAssets.h"
#include "game/gfx/Textures.h"
#include "game/logicServer/lib/UnitLibrary.h"
#include "game/screens/cardInfo/statsItems/StatsItems.h"
#include "util/layout/LayoutGroup.h"
#include "util/layout/LayoutUtil.h"

namespace mq::game {

namespace {

constexpr int ROW_STEP = 130;
constexpr int ROWS_LEFT_OF_PICTURE = 50;
constexpr int BELOW_TITLE = 30;
constexpr int BETWEEN_TOWERS = 50;
/// The card pictures are drawn for the collection; here they stand a little smaller beside their rows.
constexpr double PICTURE_SCALE = 0.9;

} // namespace

void PlayerScreenTowerStatItem::init()
{
    // This title text is provisional; load replaces it according to the unit.
    _title = addChild(create<PlayerScreenBlockTitle>(_labels, "screens.PlayerProfile.towers.mainTitle"));
    _body = addChild(create<gpu::Sprite>());
    _picture = _body->addChild(create<gpu::Image>());
    _innerBorder = _body->addChild(create<gpu::Image>(GameSYS::textures->bg.card_br_02()));
    DesignHelper::centerGridBorder(_innerBorder);
    _outerBorder = _body->addChild(create<gpu::Image>(DesignHelper::COMMON_BORDER));
    DesignHelper::centerGridBorder(_outerBorder);
    _rows = {create<HealthStatsItem>(), create<HitSpeedStatsItem>(), create<RangeStatsItem>(),
             create<DamageStatsItem>()};
    for (const auto& row : _rows) {
        row->loadLayers(_labels.cache, _labels.layer);
        _body->addChild(row);
    }
}

void PlayerScreenTowerStatItem::load(int unitId, int level)
{
    _unitId = unitId;
    _level = level;
    // Any id other than MAIN_TOWER gets the support tower's picture and title, while the rows
    // still receive the id itself.
    const bool isMain = unitId == battle::UnitLibrary::MAIN_TOWER;
    _picture->setTexture(GameSYS::assets->getCardTextureByNane(isMain ? "main_tower" : "towe"));
    _picture->readjustSize();
    _picture->setScale(PICTURE_SCALE);
    _title->setText(AppSYS::locale->text(isMain ? "screens.PlayerProfile.towers.mainTitle"
                                                : "screens.PlayerProfile.towers.supportTitle"));
    // The borders take their size from the picture, so this has to follow its new texture and
    // scale.
    LayoutUtil::setSameSize(_innerBorder, _picture, -8, -12);
    LayoutUtil::setSameSize(_outerBorder, _picture, 4, 1);
    LayoutUtil::moveToSameCenter(_innerBorder, _picture);
    LayoutUtil::moveToSameCenter(_outerBorder, _picture);

    for (const auto& row : _rows) {
        // A row is outside the body while towerLoad fills it and goes back afterwards; the loop
        // keeps the rows in their order.
        row->removeFromParent();
        row->towerLoad(unitId, level);
        row->setTitleColor(BaseStatsItem::PALE_YELLOW, true);
        _body->addChild(row);
    }
    layOut();
}

void PlayerScreenTowerStatItem::layOut()
{
    LayoutGroup rows;
    for (std::size_t i = 0; i < _rows.size(); ++i) {
        LayoutUtil::moveRightOf(_rows[i], _picture, ROWS_LEFT_OF_PICTURE);
        // The tops are 0, 130, 260 and 390. These are provisional, as the group is then centred on
        // the picture as a whole.
        _rows[i]->setY(static_cast<double>(i) * ROW_STEP);
        rows.addElement(_rows[i]);
    }
    LayoutUtil::moveToSameCenterY(rows, _picture);
    LayoutUtil::moveBelow(_body, _title, BELOW_TITLE);
    // The title is centred over the body, picture and rows together, so it comes after the rows
    // have found their places.
    LayoutUtil::moveToSameCenterX(_title, _body);
}

int PlayerScreenTowerStatItem::baseWidth() const
{
    // Measured from the current children, so the result is meaningful after load.
    return LayoutGroup(_title, _body).baseWidth();
}

int PlayerScreenTowerStatItem::baseHeight() const
{
    return LayoutGroup(_title, _body).baseHeight();
}

void PlayerScreenTowersBlock::init()
{
    _main = addChild(create<PlayerScreenTowerStatItem>(_labels));
    _support = addChild(create<PlayerScreenTowerStatItem>(_labels));
}

void PlayerScreenTowersBlock::load(int level)
{
    _main->load(battle::UnitLibrary::MAIN_TOWER, level);
    _support->load(battle::UnitLibrary::SIDE_TOWER, level);
    // The support tower is placed by the main one's extent, so both must be loaded before this.
    LayoutUtil::moveBelow(_support, _main, BETWEEN_TOWERS);
    LayoutUtil::moveToSameCenterX(_support, _main);
}

int PlayerScreenTowersBlock::baseWidth() const
{
    return LayoutGroup(_main, _support).baseWidth();
}

int PlayerScreenTowersBlock::baseHeight() const
{
    return LayoutGroup(_main, _support).baseHeight();
}

} // namespace mq::game
