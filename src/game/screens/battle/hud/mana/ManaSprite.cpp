#include "game/screens/battle/hud/mana/ManaSprite.h"

#include "display/components/gpu/label/VivarLabelFactory.h"
#include "frameworks/skeletal/ExternalAssetLibrary.h"
#include "frameworks/skeletal/TBArmature.h"
#include "game/GameSYS.h"
#include "game/gfx/GFXAssets.h"
#include "game/lib/AdaptedLibraries.h"
#include "game/utils/EnterFramer.h"
#include "util/layout/LayoutUtil.h"

namespace mq::game {

namespace {

/// The place that the count's armature keeps for it.
constexpr Rectangle COUNT_ROOM{0, 0, 50, 60};
constexpr int COUNT_LEFT = 76;
constexpr int BAR_LEFT = 140;

} // namespace

void ManaSprite::load(const Ref<gpu::Texture>& icon, const ManaBarTextures& textures)
{
    LayoutUtil::setSize(addChild(create<gpu::Image>(icon)), ROW_HEIGHT, ROW_HEIGHT);

    _bar = addChild(create<ManaProgressBar>());
    _bar->setup(textures, BalanceAdaptedLibrary::instance()->maxMana);
    _bar->setPosition(BAR_LEFT, (ROW_HEIGHT - textures.background->height()) / 2);
    _baseWidth = BAR_LEFT + trunc32(textures.background->width());

    _count = display::VivarLabelFactory::default52BitmapLabel();
    _manaTFshell = GameSYS::assets->getEAL("mana count")->createFastArmature("mainAnim");
    _manaTFshell->getBone("numbers").setDisplay(_count->display());
    addChild(_manaTFshell->display())->setPosition(COUNT_LEFT, (ROW_HEIGHT - COUNT_ROOM.height) / 2);
    showCount();
    // For the HUD's whole life, not a showing: the battle screen is made once, and a pulse or bubble that a battle's
    // end cuts off plays out while it is hidden, so that the next battle opens on a HUD at rest.
    EnterFramer::addEnterFrameUpdate({this, &ManaSprite::advance});
}

void ManaSprite::setPbValue(double mana)
{
    const double lastMana = std::exchange(_mana, mana);
    _bar->setValue(mana);
    if (trunc32(mana) > trunc32(lastMana))
        playManaCountAnim();
    else if (mana < lastMana)
        showCount();
}

void ManaSprite::playManaCountAnim()
{
    const double seconds = _manaTFshell->animation().gotoAndPlay("0", {.playTimes = 1})->totalTime();
    tween::delayedCall(seconds / 2, {this, &ManaSprite::showCount});
}

void ManaSprite::showCount()
{
    _count->setText(std::to_string(trunc32(_mana)));
    LayoutUtil::moveToSameCenter(_count, COUNT_ROOM);
}

void ManaSprite::advance(const EnterFrameEvent& frame)
{
    if (_manaTFshell->animation().isPlaying())
        _manaTFshell->advanceTime(frame.seconds());
}

} // namespace mq::game
