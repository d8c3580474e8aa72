#include "game/screens/battle/views/UnitBar.h"

#include "frameworks/skeletal/ExternalAssetLibrary.h"
#include "game/gfx/GFXAssets.h"
#include "game/gfx/Textures.h"
#include "game/lib/AssetLibrary.h"
#include "game/screens/battle/AnimUtil.h"
#include "game/screens/battle/views/SelectionPulse.h"
#include "game/uiComponents/ProgressBar.h"
#include "platform/gpu/TextField.h"
#include "platform/tween/Tween.h"
#include "util/layout/LayoutUtil.h"

namespace mq::game {

namespace {

constexpr double HEALTH_ANIM_TIME = 0.5;
constexpr int MAIN_ASSET_ID = 1;
constexpr SelectionPulse SELECTION_PULSE{.period = 50, .lowestAlpha = 0.5};
/// How far left of the unit the view begins: so that the level alone is centred on it, and so that the bar is.
constexpr double UNHURT_OFFSET = 30;
constexpr double HURT_OFFSET = 75;

} // namespace

void UnitBar::init()
{
    _healthBar = addChild(create<ProgressBar>());
    _levelTF = addChild(createLabel());
    _agrSprite = addChild(create<gpu::Sprite>());
    _agrAlert = GameSYS::assets->getEALByAsset(AssetLibrary::instance()->getItem(MAIN_ASSET_ID))
                    ->createFastArmature("mc/point");
    _agrSprite->addChild(_agrAlert->display());
    _agrAlert->animation().gotoAndPlay("ani1");
}

void UnitBar::load(const battle::Unit& unit, const Ref<RenderInfo>& renderInfo)
{
    loadBar(unit, renderInfo);
    setVisible(AnimUtil::unitLib(unit).type != battle::UnitTypeLibrary::NO_TARGET);
    _levelTF->setVisible(!_currentPlayer);

    const RootTextureFolder& textures = *GameSYS::textures;
    _healthBar->setup(textures.bg.pb_02_bg(), _currentPlayer ? textures.bg.pb_02_blue() : textures.bg.pb_02_red(), {},
                      0, _maxHealth);
    _healthBar->setValue(unit.health);
    _shownHealth = unit.health;
    layOut(*create<gpu::Image>(_currentPlayer ? textures.imgs.item_reminder_bg_01_02()
                                              : textures.imgs.item_reminder_bg_01_03()));
}

/// The badge is never shown: it only reserves the room of the level beside the bar.
void UnitBar::layOut(const gpu::DisplayObject& badge)
{
    _healthBar->setX(badge.width() + _healthBar->width() / 2);
    LayoutUtil::moveToSameCenterY(_healthBar, badge);
    LayoutUtil::moveToSameCenterY(_levelTF, _healthBar);
    _levelTF->setX(_healthBar->width() / 2 - _levelTF->width());
    LayoutUtil::moveToSameCenterX(_agrSprite, _healthBar, 20);
    LayoutUtil::moveAbove(_agrSprite, _healthBar, 20);
}

void UnitBar::update(const battle::WorldState& state)
{
    update(state, state.gameState->unitById(id));
}

void UnitBar::update(const battle::WorldState& state, const Ref<battle::Unit>& unit)
{
    // The alert is shown or hidden in every frame, and the drawing that follows reads the same bytes of it.
    _renderInfo->reads.note(_agrSprite.get(), gpu::DisplayObject::BYTES_READ_FIRST);
    const Point feet = _renderInfo->viewPort->dotToPoint(*unit);
    // A summoned unit starts with more than the full health of its level.
    const bool isUnhurt = unit->health == _maxHealth || !_healthAnimCompleted;
    if (unit->libId != _heightKindId) {
        _heightKindId = unit->libId;
        _height = AnimUtil::artLib(unit->libId).hpHeight;
    }
    setPosition(trunc32(feet.x) - (isUnhurt ? UNHURT_OFFSET : HURT_OFFSET), trunc32(feet.y) - _height * UNIT_BAR_Y);
    if (unit->health != _shownHealth) {
        _shownHealth = unit->health;
        _healthBar->setValue(unit->health);
    }
    setAlpha(SELECTION_PULSE.alpha(_renderInfo->isSelected(id)));

    // The alert plays at half speed.
    _agrSprite->setVisible(_renderInfo->isHighlighted(*unit));
    if (_agrSprite->visible())
        _agrAlert->advanceTime((state.timeManager.gameTime - _lastStamp) / 2000);
    _lastStamp = state.timeManager.gameTime;

    if (unit->lastDamageStamp > 0 && !_healthAnimCompleted)
        growIn();
}

void UnitBar::growIn()
{
    _healthAnimCompleted = true;
    const double halfWidth = _healthBar->width() / 2;
    _levelTF->setVisible(true);
    tween::to(_levelTF, HEALTH_ANIM_TIME).x(_healthBar->x() - halfWidth - _levelTF->width());
    _healthBar->setPivotX(halfWidth);
    _healthBar->setVisible(true);
    tween::to(_healthBar, HEALTH_ANIM_TIME).scaleX(START_SCALE, 1);
}

} // namespace mq::game
