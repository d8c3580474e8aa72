/*
 * Shows a building's health bar and level, and for a tower an icon and a health number, revealing
 * them in stages. load() picks the look and hides the icon and labels; for a tower it also starts
 * the icon's growth, whose end sets `_lvlAnimCompleted` and so allows the bar to grow. update()
 * follows the building, starts the bar once damage or ownership calls for it, and lays the parts
 * out again, since their widths change while they grow.
 */
#include "game/screens/battle/views/BuildingBar.h"

#include "game/GUI/DesignHelper.h"
#include "game/gfx/Textures.h"
#include "game/screens/battle/AnimUtil.h"
#include "game/uiComponents/ProgressBar.h"
#include "platform/gpu/TextField.h"
#include "platform/tween/Tween.h"
#include "util/layout/LayoutUtil.h"

namespace mq::game {

namespace {

constexpr double LVL_ANIM_TIME = 0.7;
constexpr double HEALTH_ANIM_TIME = 0.3;
constexpr double SMALL_BAR_SCALE = 0.7;
/// How far left of the building the view begins.
constexpr double OFFSET_X = DesignHelper::scaleNum(40);
/// A building without an icon keeps room for one, and its bar is centred on that room's right edge less the overlap.
constexpr double ICON_OVERLAP = 24;
// The room's right edge less the overlap is OFFSET_X + 24 - 24 = OFFSET_X, which cancels the shift
// update() gives the view, so the bar centres on the building.
constexpr Point ICON_ROOM{OFFSET_X + ICON_OVERLAP, 64};

} // namespace

void BuildingBar::init()
{
    _healthBar = addChild(create<ProgressBar>());
    _levelImg = addChild(create<gpu::Image>());
    _healthTF = addChild(createLabel());
    _healthTF->setY(10);
    _levelTF = addChild(createLabel());
}

void BuildingBar::load(const battle::Unit& building, const Ref<RenderInfo>& renderInfo)
{
    loadBar(building, renderInfo);
    _levelTF->setVisible(false);
    _healthTF->setVisible(false);
    _levelImg->setVisible(false);
    _isMainTower = building.libId == battle::UnitLibrary::MAIN_TOWER;
    _isTower = _isMainTower || building.libId == battle::UnitLibrary::SIDE_TOWER;
    // Must come before setup(), which takes the `_maxHealth` that loadTower() works out from the
    // owner's level.
    if (_isTower)
        loadTower(building);
    else
        _levelImg->readjustSize(ICON_ROOM.x, ICON_ROOM.y);

    const BgTextureFolder& textures = GameSYS::textures->bg;
    _healthBar->setup(textures.pb_01_bg(), _currentPlayer ? textures.pb_01_blue() : textures.pb_01_red(), {}, 0,
                      _maxHealth);
    _healthBar->setValue(building.health);
    _healthBarScale = _isTower ? 1 : SMALL_BAR_SCALE;
    // The width is left to growBarIn(), whose tween ends at the same scale.
    _healthBar->setScaleY(_healthBarScale);

    if (_isTower)
        growIconIn();
    layOut();
}

void BuildingBar::loadTower(const battle::Unit& tower)
{
    _maxHealth = battle::GameLogic::getStatAtLevel(AnimUtil::unitLib(tower).health,
                                                   _renderInfo->gameState->requirePlayer(tower.owner).level,
                                                   _renderInfo->gameLogic->balance().towerHealthPerLevel);
    setLevelColor(0xFFFFFF);
    const ImgsTextureFolder& textures = GameSYS::textures->imgs;
    _levelImg->setTexture(_isMainTower ? textures.ico_tower_01() : textures.ico_tower_02());
}

void BuildingBar::update(const battle::WorldState& state)
{
    update(state, state.gameState->buildingById(id));
}

void BuildingBar::update(const battle::WorldState& state, const Ref<battle::Unit>& building)
{
    const Point base = _renderInfo->viewPort->dotToPoint(*building);
    setPosition(trunc32(base.x) - OFFSET_X,
                trunc32(base.y) - (_currentPlayer ? 0 : DesignHelper::scaleNum(TOWER_BAR_Y)));
    if (building->health != _shownHealth) {
        _shownHealth = building->health;
        _healthBar->setValue(building->health);
        _healthTF->setText(numberToString(roundHalfUp(building->health)));
    }

    const bool isHurt = building->health < _maxHealth;
    // A tower's bar waits for its icon to finish growing; any other building of the enemy shows
    // its bar and level at once, and one's own only when hurt.
    if (_isTower) {
        if (isHurt && _lvlAnimCompleted)
            growBarIn();
        // growBarIn() sets this flag as it starts, so the number can appear in the same update as
        // the bar.
        if (isHurt && _healthAnimCompleted)
            _healthTF->setVisible(true);
    } else if (isHurt || !_currentPlayer) {
        _levelTF->setVisible(true);
        growBarIn();
    }
    layOut();
    _lastStamp = state.timeManager.gameTime;
}

void BuildingBar::layOut()
{
    if (!_isTower)
        LayoutUtil::moveRightOf(_healthBar, _levelImg, -ICON_OVERLAP);
    LayoutUtil::moveToSameCenterY(_healthBar, _levelImg, 8);
    // The bar's pivot is its middle once growBarIn() has run: 100 wide at x 50, it begins at 0,
    // and at half scale at 25.
    const double barLeft = _healthBar->x() - _healthBar->width() / 2;
    _healthTF->setX(barLeft + _levelImg->width() / 2);
    if (!_isTower) {
        LayoutUtil::moveToSameCenterY(_levelTF, _levelImg, 6);
        _levelTF->setX(barLeft - _levelTF->width());
    }
}

void BuildingBar::growIconIn()
{
    LayoutUtil::moveToSameCenter(_levelTF, _levelImg, 0, -2);
    // The icon grows about its middle, over the centre of the bar that is to come.
    _levelImg->setPivotX(_levelImg->width() / 2);
    _levelImg->setX(_healthBar->width() / 2);
    _levelImg->setVisible(true);
    tween::to(_levelImg, LVL_ANIM_TIME).scale(START_SCALE, 1).onComplete({this, &BuildingBar::onIconGrown});
    if (!_isMainTower)
        return;
    _levelTF->setPivotX(_levelTF->width() / 2);
    _levelTF->setX(_levelImg->x() - 1);
    _levelTF->setVisible(true);
    tween::to(_levelTF, LVL_ANIM_TIME).scale(START_SCALE, 1);
}

void BuildingBar::onIconGrown()
{
    layOut();
    _lvlAnimCompleted = true;
    // An enemy side tower shows its bar even unhurt; the other towers wait for update() to find
    // damage.
    if (!_currentPlayer && !_isMainTower)
        growBarIn();
}

void BuildingBar::growBarIn()
{
    // The flag marks the start of the growth, not its end: update() calls this repeatedly, and a
    // second run would start the tweens again.
    if (std::exchange(_healthAnimCompleted, true))
        return;
    const double halfWidth = _healthBar->width() / 2;
    _healthBar->setPivotX(halfWidth);
    _healthBar->setX(halfWidth);
    _healthBar->setVisible(true);
    tween::to(_healthBar, HEALTH_ANIM_TIME)
        .scaleX(START_SCALE, _healthBarScale)
        .onComplete({this, &BuildingBar::onBarGrown});
    if (_isTower) {
        // The icon makes way, to the bar's left end.
        tween::to(_levelImg, HEALTH_ANIM_TIME).x(0);
        tween::to(_levelTF, HEALTH_ANIM_TIME).x(0);
    }
}

void BuildingBar::onBarGrown()
{
    if (_isTower && !_currentPlayer)
        _healthTF->setVisible(true);
}

} // namespace mq::game
