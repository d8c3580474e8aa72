/*
 * Shows a chest in stages: load sets a still picture, postLoad replaces it with the skeletal
 * chest, startAnim opens that chest and showDrop plays the release of one reward. Callbacks drive
 * the steps: the end of the OPEN animation calls the handler given to startAnim, and the
 * SHOW_EVENT label calls the one given to showDrop. Both methods need the chest that postLoad
 * makes. startAnim also registers advance, which steps the armatures frame by frame, and
 * clearPanel lets them go again.
 */
#include "game/screens/drop/ChestInDropItem.h"

#include "frameworks/skeletal/ExternalAssetLibrary.h"
#include "frameworks/skeletal/TBArmature.h"
#include "game/GameSYS.h"
#include "game/gfx/Textures.h"
#include "game/utils/EnterFramer.h"
#include "platform/tween/Tween.h"
#include "util/layout/LayoutUtil.h"

namespace mq::game {

namespace {

// These names must match the chest's library: the callers' handlers run only when OPEN completes
// or SHOW_EVENT arrives.
constexpr const char* OPEN = "on";
constexpr const char* LET_OUT = "up";
constexpr const char* SHINE = "ani1";
constexpr const char* SHOW_EVENT = "show";
/// The library draws its chest twice as large as the still picture.
constexpr double PICTURE_SCALE = 2;
constexpr int COUNT_SIZE = 72;
/// The counter stands beside the chest, and slides there from farther out.
constexpr Point COUNTER_PLACE{300, -60};
constexpr double COUNTER_SLIDE = 160;
constexpr double COUNTER_SLIDE_SECONDS = 0.5;

} // namespace

void ChestInDropItem::init()
{
    _picture = addChild(create<gpu::Image>());
    _picture->setScale(PICTURE_SCALE);
    _counter = addChild(create<gpu::Sprite>());
    _cardsIcon = _counter->addChild(create<gpu::Image>(GameSYS::textures->imgs.cards_01()));
    _cardsIcon->alignPivot();
    _cardsIcon->setScale(1.6);
    _countLabel = _labels.uncached().add(*_counter, "", COUNT_SIZE);
    _counter->setVisible(false);
    // Taps are not taken here; DropScreenUI listens for them on the stage.
    setTouchable(false);
}

void ChestInDropItem::load(const Ref<gpu::Texture>& picture, const std::string& assetName)
{
    _assetName = assetName;
    _picture->setTexture(picture);
    // Without a texture the picture stays hidden and keeps its old size and pivot.
    _picture->setVisible(static_cast<bool>(picture));
    if (picture) {
        _picture->readjustSize();
        _picture->alignPivot();
    }
}

void ChestInDropItem::postLoad(const Ref<display::ExternalAssetLibrary>& library)
{
    _chest = library->createFastArmature("chest");
    _shine = library->createFastArmature("shine");
    _chest->onFrameEvent.addHandler({this, &ChestInDropItem::onChestEvent});
    _chest->onComplete.addHandler({this, &ChestInDropItem::onChestComplete});
    // Holds the chest in the opening animation without playing it, until startAnim.
    _chest->animation().gotoAndStop(OPEN);
    // The shine is an armature of its own shown in a slot of the chest, so it follows the chest
    // but has to be advanced separately.
    _chest->getSlot("shine").setDisplay(_shine->display());
    _shine->display()->setVisible(false);
    // Index 0 puts the chest behind the counter.
    addChildAt(_chest->display(), 0);
    _picture->setVisible(false);
    _counter->setVisible(false);
}

void ChestInDropItem::startAnim(const Handler<>& onOpened, int itemCount)
{
    _onOpened = onOpened;
    showCount(itemCount);
    _counter->setVisible(true);
    _chest->animation().gotoAndPlay(OPEN, {.playTimes = 1});
    _shine->display()->setVisible(true);
    _shine->animation().gotoAndPlay(SHINE);
    // The counter starts at 300 + 160 = 460 and slides to 300 in half a second while it fades in.
    _counter->setPosition(COUNTER_PLACE.x + COUNTER_SLIDE, COUNTER_PLACE.y);
    _counter->setAlpha(0);
    showing().play(tween::to(_counter, COUNTER_SLIDE_SECONDS).x(COUNTER_PLACE.x).alpha(1).tween());
    EnterFramer::addEnterFrameUpdate(showing(), {this, &ChestInDropItem::advance});
}

// The count changes as the animation starts, while onShown waits for the event inside it.
void ChestInDropItem::showDrop(int itemsLeft, const Handler<>& onShown)
{
    _onShown = onShown;
    showCount(itemsLeft);
    _chest->animation().gotoAndPlay(LET_OUT, {.playTimes = 1});
}

void ChestInDropItem::showCount(int count)
{
    _countLabel->setText(std::to_string(count));
    // The text's width changes with its digits, as from 10 to 9, so it is centred again each time.
    LayoutUtil::moveToCenter(_countLabel, 0, 0);
}

// The handler is taken out before it is called, so it runs once per showDrop and may lead to a new
// one being stored.
void ChestInDropItem::onChestEvent(const std::string& label)
{
    if (label == SHOW_EVENT)
        std::exchange(_onShown, {})();
}

void ChestInDropItem::onChestComplete(skeletal::Armature& armature)
{
    // LET_OUT completes too, and must not count as the opening.
    if (armature.animation().lastAnimationName() == OPEN)
        std::exchange(_onOpened, {})();
}

// The handlers are dropped first, so that no late event reaches a reveal that has ended. postLoad
// sets both armatures together, so the check of _chest covers _shine as well, and nulling them
// makes isBuilt false again.
void ChestInDropItem::clearPanel()
{
    _counter->setVisible(false);
    _onOpened = {};
    _onShown = {};
    // The screen may be left before the chest's library arrived, and then there is nothing to let go.
    if (!_chest)
        return;
    _chest->resetAnimation();
    _chest->display()->removeFromParent();
    _chest->dispose();
    _shine->dispose();
    _chest = nullptr;
    _shine = nullptr;
}

void ChestInDropItem::advance(const EnterFrameEvent& frame)
{
    _chest->advanceTime(frame.seconds());
    _shine->advanceTime(frame.seconds());
}

} // namespace mq::game
