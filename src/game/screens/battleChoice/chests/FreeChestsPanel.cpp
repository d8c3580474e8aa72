/*
 * Runs two tiles whose chests return after a period, both built on one shared layout. The free
 * chest checks its count at every tick and redraws only when that count changes. The crown chest
 * settles on one of three states in load(), counting down, ready or gathering progress, and
 * reloads itself when the countdown ends or the chest is opened. Countdowns are measured against
 * server time, and a tap asks the controller again before it opens anything.
 */
#include "game/screens/battleChoice/chests/FreeChestsPanel.h"

#include "frameworks/gpu/mouse/StarMouseUtil.h"
#include "game/GameSYS.h"
#include "game/data/Player.h"
#include "game/data/Server.h"
#include "game/gfx/Textures.h"
#include "game/lib/ChestLibrary.h"
#include "util/layout/LayoutUtil.h"

#include <utility>

namespace mq::game {

// Subclasses call this from init() with a figure they also keep themselves. It has to run before
// the tile is cleared, since clearPanel() stops that figure.
void RecurringChestItem::build(std::string_view titleKey, const Ref<AnimatedFigure>& figure)
{
    constexpr double FIGURE_SCALE = 0.85;
    constexpr Point FIGURE_POSITION{20, 46};
    const int centerX = baseWidth() / 2;

    _background = addChild(create<gpu::Image>(GameSYS::textures->bg.chest_bg_none()));
    _animation = addChild(figure);
    _animation->setScale(FIGURE_SCALE);
    _animation->setPosition(FIGURE_POSITION);
    LayoutUtil::moveToCenter(_labels.addText(*this, titleKey, 32), centerX, 36);
    _timer = addChild(create<FreeChestItemTimer>(_labels));
    _tapToOpen = _labels.addText(*this, "screens.BattleChoice.chests.tapToOpen", 34);
    LayoutUtil::moveToCenter(_tapToOpen, centerX, 272);
    display::StarMouseUtil::addClickEventListener(this, {this, &RecurringChestItem::onTap});
}

// The timer is left to the callers, because not being ready does not always mean waiting: the
// crown chest may be gathering progress instead.
void RecurringChestItem::showReady(bool isReady)
{
    const auto& backgrounds = GameSYS::textures->bg;
    _background->setTexture(isReady ? backgrounds.chest_bg_open() : backgrounds.chest_bg_opening());
    _tapToOpen->setVisible(isReady);
}

void RecurringChestItem::clearPanel()
{
    _animation->stop();
}

void FreeChestItem::init()
{
    _chests = create<AnimatedFigure>("free_chest/mainAnim");
    build("chests.Free", _chests);
}

void FreeChestItem::load()
{
    clear();
    _chests->start();
    // Forgetting the count makes the following tick draw the tile in full, even if the number is
    // the same as at the last showing.
    _shownCount.reset();
    tick();
}

void FreeChestItem::tick()
{
    static constexpr std::array POSE_BY_COUNT{"ani1", "ani2", "ani3"};
    const Player& player = *Player::instance();
    const auto kind = player.controller.freeChest();
    setVisible(static_cast<bool>(kind));
    if (!kind)
        return;

    // Each tick books the next one. Without a kind of chest the return above ends the chain, and
    // the tile stays hidden until load() is called again.
    showing().delayedCall(1, {this, &FreeChestItem::tick});
    const int count = player.controller.getNumFreeChestsAvailable();
    // The time left is stamp + period - now: a stamp of 1000 and a period of 600 leave 300 at
    // 1300.
    if (count == 0)
        _timer->updateTime(player.chests.freeChestStamp.value() + kind->time - serverNow(), kind->time);
    // exchange() stores the new count and returns the old one. An empty optional equals no number,
    // so a first count of 0 still gets drawn.
    if (std::exchange(_shownCount, count) == count)
        return;
    showReady(count > 0);
    _timer->setVisible(count == 0);
    // The count is the index, so 0 gives "ani1" and 2 gives "ani3"; at() throws for a count
    // outside 0 to 2.
    _chests->pose(POSE_BY_COUNT.at(count));
}

void FreeChestItem::onTap()
{
    PlayerController& controller = Player::instance()->controller;
    if (controller.canOpenFreeChest())
        controller.openFreeChest();
}

void CrownChestItem::init()
{
    _chest = create<ChestFigure>();
    _chest->setChestAsset("Sphere");
    build("chests.Sphere", _chest);
    _progress = addChild(create<CrownChestItemProgress>(_labels));
}

void CrownChestItem::load()
{
    Player& player = *Player::instance();
    setVisible(static_cast<bool>(player.controller.kingChest()));
    if (!visible())
        return;

    // An available chest that cannot be opened yet is neither waiting nor ready, and that is when
    // the progress shows.
    const bool isWaiting = !player.controller.isKingChestAvailable();
    const bool isReady = player.controller.canOpenKingChest();
    showReady(isReady);
    _timer->setVisible(isWaiting);
    _progress->setVisible(!isWaiting && !isReady);
    _chest->standStill();
    if (isWaiting)
        countDown();
    else if (isReady)
        _chest->hop();
    else
        _progress->load();

    showing().on(player.chests.onKingChestOpened, {this, &CrownChestItem::reload});
    _chest->start();
}

void CrownChestItem::countDown()
{
    const Player& player = *Player::instance();
    const auto kind = player.controller.kingChest();
    // Once the wait is over, no further call is booked here; load() chooses the new state and
    // resumes the countdown only if it is still needed.
    if (!kind || player.controller.isKingChestAvailable())
        return reload();
    _timer->updateTime(player.chests.kingChestStamp.value() + kind->time - serverNow(), kind->time);
    showing().delayedCall(1, {this, &CrownChestItem::countDown});
}

void CrownChestItem::reload()
{
    clear();
    load();
}

void CrownChestItem::onTap()
{
    PlayerController& controller = Player::instance()->controller;
    if (controller.canOpenKingChest())
        controller.openKingChest();
}

void FreeChestsPanel::init()
{
    _freeChest = addChild(create<FreeChestItem>(_labels));
    _crownChest = addChild(create<CrownChestItem>(_labels));
    _crownChest->setX(BaseChestItem::BG_WIDTH + GAP);
}

void FreeChestsPanel::load()
{
    _freeChest->load();
    _crownChest->load();
}

void FreeChestsPanel::clear()
{
    _freeChest->clear();
    _crownChest->clear();
}

} // namespace mq::game
