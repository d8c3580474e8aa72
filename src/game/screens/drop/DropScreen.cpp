/*
 * Runs the reveal of a chest's rewards as a chain of callbacks. Once the entry animation has
 * finished, two waits run side by side, one for the drop and one for the chest's animation
 * library, and showAfterRecived goes on when both are done. The chest then opens, and nextDrop,
 * showCurrentDrop and a tap in onClick repeat for each record until _drops is empty and leave goes
 * back. _canShowDrops and _fadeDone decide whether a tap counts. loadChest must come before load,
 * and clear resets the progress of the reveal.
 */
#include "game/screens/drop/DropScreen.h"

#include "frameworks/gpu/StarSYS.h"
#include "frameworks/skeletal/ExternalAssetLibrary.h"
#include "game/GameSYS.h"
#include "game/audio/Audio.h"
#include "game/audio/AudioConstants.h"
#include "game/data/Player.h"
#include "game/gfx/ChestPictures.h"
#include "game/gfx/GFXAssets.h"
#include "game/gfx/MainGFX.h"
#include "game/gfx/Textures.h"
#include "game/lib/AssetLibrary.h"
#include "game/lib/ChestLibrary.h"
#include "game/module/MainModeManager.h"
#include "game/screens/drop/ChestInDropItem.h"
#include "game/screens/drop/ui/DropItem.h"
#include "game/view/BackStackManager.h"
#include "platform/gpu/Stage.h"
#include "platform/gpu/Touch.h"
#include "util/layout/LayoutUtil.h"
#include "util/log/ILogger.h"
#include "util/process/ParallelProcess.h"

#include <fmt/format.h>

namespace mq::game {

using display::StarSYS;

namespace {

/// Where the chest and the card stand, as shares of the screen's height.
constexpr double CHEST_HEIGHT_SHARE = 0.74;
// On a screen 1000 high the card rests at 360 and the chest stands at 740.
constexpr double CARD_HEIGHT_SHARE = 0.36;
/// The card stands left of the middle, so that its description fits beside it.
constexpr double CARD_SHIFT = 230;
/// The card comes out of the chest's open lid.
constexpr double LID_HEIGHT = 120;

Player& player()
{
    return *Player::instance();
}

} // namespace

// The refusal is listened for before the base class prepares the screen, so one that comes during
// the preparation is caught as well.
void DropScreen::prepare(const Handler<>& onReady)
{
    showing().once(player().controller.onChestDropCanceled, {this, &DropScreen::onCanceled});
    BaseScreen::prepare(onReady);
}

void DropScreen::onCanceled()
{
    ui()->cancel();
}

void DropScreenUI::init()
{
    const ScreenLabels labels = useLabels(GameSYS::thirdScreensCachPack(), "label layer");

    _shade = addChild(create<gpu::Image>(GameSYS::textures->bg.battleShade()));
    _chest = addChild(create<ChestInDropItem>(labels));
    _dropItem = addChild(create<DropItem>(labels));
    _dropItem->setVisible(false);
    // Added last, so that the labels lie over the chest and the card.
    addChild(_labelLayer);
}

void DropScreenUI::loadChest(int chestLibId, const Ref<BaseDropItem>& drop)
{
    _chestId = chestLibId;
    _drop = drop;
    // clear leaves these two flags as they are, so they are reset here for each new chest.
    _canceled = false;
    _assetsFailed = false;
}

void DropScreenUI::load()
{
    hideCurrencyPanel();
    hideSettingsButton();
    const auto chest = ChestLibrary::instance()->getItem(_chestId);
    const std::string asset = chest ? chest->chestAsset : "";
    _chest->load(chest ? chestTexture(asset) : nullptr, asset);
    // Listening starts here and not in waitForDrop, so an answer that comes during the entry
    // animation is kept.
    if (!_drop)
        showing().once(player().controller.onChestDropReceived, {this, &DropScreenUI::keepDrop});
}

// The drop and the wait for it may come in either order. If the drop is first, waitForDrop finds
// _drop set and finishes at once; otherwise the stored handler ends the wait here.
void DropScreenUI::keepDrop(const Ref<BaseDropItem>& drop)
{
    _drop = drop;
    std::exchange(_dropArrived, {})();
}

void DropScreenUI::onAnimationFinished()
{
    // A refused opening or a reveal already under way must not start the waits again.
    if (_canceled || _dropStarted || _canShowDrops || _fadeDone)
        return;
    _waits = create<ParallelProcess>();
    _waits->addAsyncFunc({this, &DropScreenUI::waitForDrop});
    _waits->addAsyncFunc({this, &DropScreenUI::loadAssets});
    _waits->execute(showing().guard(this, &DropScreenUI::showAfterRecived));
}

void DropScreenUI::waitForDrop(const Handler<>& done)
{
    if (_drop)
        return done();
    _dropArrived = done;
}

void DropScreenUI::loadAssets(const Handler<>& done)
{
    const auto chest = ChestLibrary::instance()->getItem(_chestId);
    const auto asset = chest ? AssetLibrary::instance()->getItemByName(chest->chestAsset) : nullptr;
    const auto url = asset ? GameSYS::assets->getAssetUrlByColor(asset) : std::nullopt;
    // A missing chest, asset or address ends up here. done is still called, because the other wait
    // has to finish before showAfterRecived can leave the screen.
    if (!url) {
        logger().logWarning(fmt::format("No opening for the chest {}", _chestId));
        _assetsFailed = true;
        return done();
    }
    // The handler and the failure listener are in place before the load starts, so that even an
    // immediate answer finds them.
    _assetsLoaded = done;
    _assetsWait.on(GameSYS::gfx->onFailure, {this, &DropScreenUI::onAssetsFailed});
    GameSYS::gfx->loadAssetLibrary(*url, showing().guard(this, &DropScreenUI::onAssetsLoaded));
}

void DropScreenUI::onAssetsLoaded(const Ref<display::ExternalAssetLibrary>& library)
{
    // From here on a failed load no longer concerns this chest.
    _assetsWait.close();
    // The chest must be built before the wait is ended, since that may lead straight to startAnim,
    // which uses it.
    _chest->postLoad(library);
    std::exchange(_assetsLoaded, {})();
}

// A failure ends the wait like a success does; _assetsFailed tells showAfterRecived the
// difference.
void DropScreenUI::onAssetsFailed()
{
    _assetsWait.close();
    _assetsFailed = true;
    std::exchange(_assetsLoaded, {})();
}

void DropScreenUI::showAfterRecived()
{
    // Set before the early exit, so that tryBack already answers true when leave runs, with _drops
    // still empty.
    _dropStarted = true;
    // Without its opening the chest cannot show its rewards, which the player has received all the same.
    if (_assetsFailed)
        return leave();
    _drops = getDrops(_drop);
    _chest->startAnim({this, &DropScreenUI::startShowChestDrop}, static_cast<int>(_drops.size()));
}

void DropScreenUI::startShowChestDrop()
{
    // The first reward comes without a tap; the listener serves the ones after it.
    nextDrop();
    showing().listen(StarSYS::stage, gpu::TOUCH, {this, &DropScreenUI::onStageTouch});
}

// Runs once per record and once more to leave. With three records the chest's counter starts at 3
// and shows 2, 1 and 0, and the fourth call finds the list empty.
void DropScreenUI::nextDrop()
{
    if (_drops.empty())
        return leave();
    _fadeDone = true;
    _dropItem->setVisible(true);
    // Taps are ignored from here until the chest's event brings showCurrentDrop.
    _canShowDrops = false;
    _chest->showDrop(static_cast<int>(_drops.size()) - 1, {this, &DropScreenUI::showCurrentDrop});
    create<Audio>(AudioConstants::CHEST_OPEN)->play();
}

void DropScreenUI::showCurrentDrop()
{
    const ShowDropStruct record = _drops.front();
    if (record.isCard)
        _dropItem->showCardDrop(record.id, record.count);
    else
        _dropItem->showMoneyDrop(record.id, record.count);
    // The record goes as soon as its card is shown, so _drops is already empty while the last card
    // is on screen, and tryBack answers true from then on.
    _drops.erase(_drops.begin());
    _canShowDrops = true;
}

// A tap counts only if its beginning was seen too, so lifting a finger that was already down when
// the listener was added does nothing.
void DropScreenUI::onStageTouch(gpu::TouchEvent& event)
{
    if (event.getTouch(StarSYS::stage, gpu::TouchPhase::Began))
        _touchBegan = true;
    else if (event.getTouch(StarSYS::stage, gpu::TouchPhase::Ended) && std::exchange(_touchBegan, false))
        onClick();
}

// A tap during the card's animation skips it, and one after its progress has ended fades the card
// out and leads to nextDrop. Between the two, with the animation complete but the progress still
// running, a tap does nothing.
void DropScreenUI::onClick()
{
    if (!_canShowDrops || !_fadeDone)
        return;
    if (_dropItem->progressEnded()) {
        _dropItem->showFade({this, &DropScreenUI::nextDrop}, true);
        // Blocks further taps until nextDrop sets it again after the fade.
        _fadeDone = false;
    } else if (!_dropItem->animComplete()) {
        _dropItem->skipAnim();
    }
}

// The chest info entry is taken off the back stack before going back, and the card change is
// announced last.
void DropScreenUI::leave()
{
    BackStackManager& backStack = *BackStackManager::instance();
    if (isScreen(backStack.preventObject(), ScreenKind::ChestInfo))
        backStack.removePreventObjectFromTurn();
    MainModeManager::instance()->goToPrevScreen();
    player().controller.onCardsChange.send();
}

// Unlike leave, this keeps the back stack entry and announces no card change. _canceled is set
// first, so that tryBack already allows the way back.
void DropScreenUI::cancel()
{
    _canceled = true;
    MainModeManager::instance()->goToPrevScreen();
}

bool DropScreenUI::tryBack()
{
    return _canceled || (_dropStarted && _drops.empty());
}

// Dropping the waits and their handlers keeps a late answer from continuing a reveal that has been
// left.
void DropScreenUI::clear()
{
    _dropStarted = false;
    _canShowDrops = false;
    _fadeDone = false;
    _touchBegan = false;
    _drop = nullptr;
    _drops.clear();
    _waits = nullptr;
    _dropArrived = {};
    _assetsLoaded = {};
    _dropItem->setVisible(false);
    _dropItem->clear();
    _chest->clear();
}

void DropScreenUI::updateLayout()
{
    BaseScreenUI::updateLayout();
    LayoutUtil::setSize(_shade, baseWidth() + 1, baseHeight());
    const Point chest{baseWidth() / 2.0, baseHeight() * CHEST_HEIGHT_SHARE};
    _chest->setPosition(chest);
    // The card starts at the lid, LID_HEIGHT above the chest's position, and goes to its place
    // left of the middle. At a height of 1000 that is from 740 - 120 = 620 to 360.
    _dropItem->setPlaces({chest.x, chest.y - LID_HEIGHT}, {chest.x - CARD_SHIFT, baseHeight() * CARD_HEIGHT_SHARE});
}

// Flattens one level of list and keeps its order: an element with two steps followed by one with a
// single step gives three records. A null drop gives none.
std::vector<ShowDropStruct> DropScreenUI::getDrops(const Ref<BaseDropItem>& drop)
{
    if (!drop)
        return {};
    if (const auto list = drop.as<DropArrayItem>()) {
        std::vector<ShowDropStruct> records;
        for (const auto& element : list->drops) {
            const auto more = getDropStruct(element);
            records.insert(records.end(), more.begin(), more.end());
        }
        return records;
    }
    return getDropStruct(drop);
}

// Takes no null, unlike getDrops.
std::vector<ShowDropStruct> DropScreenUI::getDropStruct(const Ref<BaseDropItem>& drop)
{
    return drop.is<DropArrayItem>() ? std::vector<ShowDropStruct>() : drop->revealSteps();
}

} // namespace mq::game
