/*
 * Provides the faces of a chest slot: empty, closed, opening and ready to open. The shared load()
 * keeps the chest and listens for taps during the showing, and each face then decides what a tap
 * does. The opening face also runs a one-second tick that renews its time and price until the
 * chest is done. Tutorial chests take the same path, but often answer a tap with a request to
 * wait.
 */
#include "game/screens/battleChoice/chests/ChestItems.h"

#include "app/AppSYS.h"
#include "app/locale/ILocale.h"
#include "frameworks/gpu/mouse/StarMouseUtil.h"
#include "game/GameSYS.h"
#include "game/data/Player.h"
#include "game/gfx/Textures.h"
#include "game/lib/ArenaLibrary.h"
#include "game/lib/ChestLibrary.h"
#include "game/module/MainModeManager.h"
#include "game/utils/TimeUtil.h"
#include "game/view/overlays/PopUpMessageManager.h"
#include "util/layout/LayoutGroup.h"
#include "util/layout/LayoutUtil.h"

namespace mq::game {

namespace {

constexpr int CENTER_X = BaseChestItem::BG_WIDTH / 2;

bool isTutorial(const DefaultChest& chest)
{
    return chest.lib->type == ChestLibrary::TYPE_TUTORIAL;
}

void askForPatience()
{
    GameSYS::popUpMessageManager->showMessage(AppSYS::locale->text("tutorial.chestOpeningMessage"));
}

/// Side by side, centred as a pair on a line of the tile.
void centerPair(const LayoutObject& left, const LayoutObject& right, int y)
{
    LayoutGroup pair(left, right);
    pair.arrangeInHorizontalLineWithSpacing(2);
    pair.arrangeToSameCenterY();
    LayoutUtil::moveToCenter(pair, CENTER_X, y);
}

} // namespace

void BaseChestItem::load(const Ref<DefaultChest>& chest)
{
    // The tap handlers and tick() read this without a check, so load() has to come before either.
    _chest = chest;
    display::StarMouseUtil::addClickEventListener(showing(), this, {this, &BaseChestItem::onTap});
}

void BaseChestItem::setChestPosition(const Ref<gpu::DisplayObject>& display)
{
    // Centres the chest picture in the tile; faces that need room for text below override this.
    LayoutUtil::moveToSameCenter(display, TILE);
}

void BaseChestItem::addBackground(const Ref<gpu::Texture>& texture)
{
    LayoutUtil::setSize(addChild(create<gpu::Image>(texture)), BG_WIDTH, BG_HEIGTH);
}

void EmptyChestItem::init()
{
    addBackground(GameSYS::textures->bg.bg_chest_01());
    LayoutUtil::moveToSameCenter(_labels.addText(*this, "screens.BattleChoice.chests.chestSlot", 32, 0xA9B4D6), TILE);
}

void CloseChestItem::init()
{
    addBackground(GameSYS::textures->bg.chest_bg_none());
    LayoutUtil::moveToCenter(_labels.addText(*this, "screens.BattleChoice.chests.closed", 28), CENTER_X, 32);
    _duration = _labels.add(*this, "", 36, 0xFFDF7F);
    _arena = _labels.add(*this, "", 32);
}

void CloseChestItem::load(const Ref<DefaultChest>& chest)
{
    // The base goes first, as in the other faces, to store the chest and take the taps.
    BaseChestItem::load(chest);
    _duration->setText(TimeUtil::getCountdown(chest->lib->time));
    const auto arena = ArenaLibrary::instance()->getItem(chest->lib->arenaId);
    // A chest whose arena is not in the library gets an empty line.
    _arena->setText(arena ? arena->altTitle : "");
    // Centred only now, because the width depends on the text just set.
    LayoutUtil::moveToCenter(_duration, CENTER_X, 68);
    LayoutUtil::moveToCenter(_arena, CENTER_X, 286);
}

void CloseChestItem::onTap()
{
    // A tutorial chest cannot be looked into while the controller reports an opened default chest;
    // other chests lead to their info in any case.
    if (isTutorial(*_chest) && Player::instance()->controller.defaultChestIsOpened())
        askForPatience();
    else
        MainModeManager::instance()->goToPlayerChestInfo(_chest);
}

void OpeningChestItem::init()
{
    addBackground(GameSYS::textures->bg.chest_bg_opening());
    _hourglass = addChild(create<gpu::Image>(GameSYS::textures->imgs.ico_time_02()));
    // Taken from the uncached labels, as this text changes every second.
    _timer = _labels.uncached().add(*this, "", 36);

    // Caption, price and crystal share one parent, so that load() can hide the whole offer at once
    // for a tutorial chest.
    _offer = addChild(create<gpu::Sprite>());
    LayoutUtil::moveToCenter(_labels.addText(*_offer, "screens.BattleChoice.chests.openNow", 28), CENTER_X, 254);
    _price = _labels.add(*_offer, "", 36);
    _crystal = _offer->addChild(create<gpu::Image>(GameSYS::textures->imgs.ico_crystal_02()));
}

void OpeningChestItem::load(const Ref<DefaultChest>& chest)
{
    BaseChestItem::load(chest);
    _offer->setVisible(!isTutorial(*chest));
    // The first tick fills the texts at once and starts the chain of later ones.
    tick();
}

void OpeningChestItem::tick()
{
    // Once the time is up, the callback gets the chest and no further tick is booked.
    if (!_chest->isRunning())
        return onOpenComplete(_chest);
    _timer->setText(TimeUtil::getCountdown(_chest->timeLeft()));
    // Asked for again on each tick, so the price shown keeps up with the time left.
    _price->setText(std::to_string(Player::instance()->chests.getChestForcePrice(_chest)));
    // Both pairs are centred again because their texts may have changed width.
    centerPair(_hourglass, _timer, 44);
    centerPair(_price, _crystal, 292);
    // Booked through the showing, one call at a time, so the chain ends with it.
    showing().delayedCall(1, {this, &OpeningChestItem::tick});
}

void OpeningChestItem::onTap()
{
    // The time can run out up to a second before the tick that notices it.
    if (!_chest->isRunning())
        Player::instance()->controller.openDefaultChest(_chest);
    else if (isTutorial(*_chest))
        askForPatience();
    else
        MainModeManager::instance()->goToPlayerChestInfo(_chest);
}

void OpenChestItem::init()
{
    addBackground(GameSYS::textures->bg.chest_bg_open());
    LayoutUtil::moveToCenter(_labels.addText(*this, "screens.BattleChoice.chests.tapToOpen", 34), CENTER_X, 272);
}

void OpenChestItem::setChestPosition(const Ref<gpu::DisplayObject>& display)
{
    LayoutUtil::moveToCenterX(display, CENTER_X);
    // Sits near the top instead of the middle, which leaves the line at 272 to the call to tap.
    LayoutUtil::moveToTopBound(display, 20);
}

void OpenChestItem::onTap()
{
    // The wait is over, so a tap opens the chest directly, without the info step of the other
    // faces.
    Player::instance()->controller.openDefaultChest(_chest);
}

} // namespace mq::game
