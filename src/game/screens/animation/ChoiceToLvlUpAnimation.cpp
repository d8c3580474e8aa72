/*
 * Hides the old screen at once and runs two things side by side on the level-up screen: a skeletal
 * wings animation advanced by frame events, and a tween timeline for the rows and the Close
 * button. start() readies both and sets them off; the wings finish through endWings(), the
 * timeline through complete(). While the wings play, the badge hangs on one of their bones instead
 * of on the UI, so endWings() has to hand it back before its position is read again.
 */
#include "game/screens/animation/ChoiceToLvlUpAnimation.h"

#include "frameworks/skeletal/ExternalAssetLibrary.h"
#include "frameworks/skeletal/TBArmature.h"
#include "game/GameSYS.h"
#include "game/gfx/GFXAssets.h"
#include "game/screens/animation/Pose.h"
#include "game/screens/playerLvlUp/PlayerLevelUpScreenUI.h"
#include "game/uiComponents/button/TextFieldButton.h"
#include "game/utils/EnterFramer.h"
#include "game/view/GameView.h"
#include "platform/tween/Timeline.h"

namespace mq::game {

namespace {

constexpr double STEP_SECONDS = 0.017;
constexpr const char* WINGS = "exp_wings/mainAnim";
constexpr const char* WINGS_PLAY = "ani1";
/// The bone that holds the badge.
constexpr const char* BADGE_BONE = "Layer 1";

/// The towers come in once the wings have landed.
constexpr double ROWS_START = 100;
// These are counts of steps, turned into seconds by `at` in buildTimeline().
constexpr double ROW_STAGGER = 2;
constexpr double TITLE_DELAY = 5;
constexpr double ROW_STEPS = 25;
constexpr double CLOSE_STEPS = 24;
constexpr double SETTLE_STEPS = 7;

} // namespace

void ChoiceToLvlUpAnimation::start(const Ref<BaseScreen>& from, const Ref<BaseScreen>& to, const Handler<>& onDone)
{
    ScreensAnimation::start(from, to, onDone);
    if (from)
        from->setVisible(false);
    gameView()->hideMainButtonsPanel();
    gameView()->hideSettingsButton();
    gameView()->hideCurrencyPanel();

    // A badge still on the wings of the last showing comes back first, so that its place can be read.
    if (_wingsPlaying)
        endWings();
    // Replaced only after endWings(), which hands the badge back through the `_ui` of the last
    // showing.
    _ui = to->ui().as<PlayerLevelUpScreenUI>();
    if (!_wingsArmature)
        _wingsArmature = GameSYS::assets->guiAnimations2->createArmature(WINGS);

    if (!_timelineLevelUp || wasResized() || arenaImageWasChanged())
        buildTimeline();
    startWings();
    // Set on every start, because buildTimeline() leaves a new timeline without a handler.
    _timelineLevelUp->onComplete = {this, &ChoiceToLvlUpAnimation::complete};
    _timelineLevelUp->restart();
}

void ChoiceToLvlUpAnimation::buildTimeline()
{
    // The old timeline is stopped and emptied before it is replaced, so that it no longer drives
    // the pieces.
    if (_timelineLevelUp) {
        _timelineLevelUp->pause();
        _timelineLevelUp->clear();
    }
    _timelineLevelUp = create<tween::Timeline>(tween::Ease::Linear);
    tween::Timeline& timeline = *_timelineLevelUp;
    // At a speed factor of 1 the rows start at 100 * 0.017 = 1.7 seconds.
    const auto at = [](double count) { return count * STEP_SECONDS * speedFactor(); };

    const auto& items = _ui->upPlayerLvlPanel()->items();
    for (std::size_t index = 0; index < items.size(); ++index) {
        const PlayerLvlUpItem& item = *items[index];
        // The row at index 3 starts at step 106 and its title at step 111, so the title lands at
        // step 136.
        const double start = ROWS_START + ROW_STAGGER * static_cast<double>(index);
        moveFrom(timeline, item.card(), at(ROW_STEPS), at(start), {.dx = -140, .dy = 118, .scale = 0.6, .alpha = 0});
        moveFrom(timeline, item.stats(), at(ROW_STEPS), at(start), {.dx = 540, .alpha = 0});
        moveFrom(timeline, item.title(), at(ROW_STEPS), at(start + TITLE_DELAY),
                 {.dx = 130, .dy = -45, .scale = 0.6, .alpha = 0});
    }

    // The settling is built first, while the button still stands at its place.
    const Ref<gpu::DisplayObject> close = _ui->closeButton();
    moveTo(timeline, close, at(SETTLE_STEPS), at(ROWS_START + CLOSE_STEPS), {.dx = 0, .dy = 0, .scale = 1});
    // The button overshoots: from step 100 to 124 it flies past its place at scale 1.07, and by
    // step 131 the settling has brought it back to rest.
    moveBetween(timeline, close, at(CLOSE_STEPS), at(ROWS_START), {.dx = 64, .dy = 86, .scale = 0.6, .alpha = 0},
                {.dx = -11, .dy = -10, .scale = 1.07, .alpha = 1});
}

void ChoiceToLvlUpAnimation::startWings()
{
    const Ref<UpPlayerLvlIcon>& badge = _ui->upPlayerLvlIcon();
    const Ref<gpu::Sprite>& wings = _wingsArmature->display();
    // The wings take the badge's position before the bone takes the badge; endWings() later copies
    // it back from them.
    wings->setPosition(badge->position());
    _wingsArmature->getBone(BADGE_BONE).setDisplay(badge);
    _ui->addChild(wings);

    _wingsArmature->animation().gotoAndPlay(WINGS_PLAY, {.playTimes = 1});
    _wingsArmature->advanceTime(0);
    // This handler and the frame updates both go through `_wings`, which endWings() closes.
    _wings.on(_wingsArmature->onComplete, {this, &ChoiceToLvlUpAnimation::onWingsComplete});
    EnterFramer::addEnterFrameUpdate(_wings, {this, &ChoiceToLvlUpAnimation::advanceWings});
    _wingsPlaying = true;
}

void ChoiceToLvlUpAnimation::advanceWings(const EnterFrameEvent& frame)
{
    _wingsArmature->advanceTime(frame.seconds());
}

void ChoiceToLvlUpAnimation::endWings()
{
    _wingsPlaying = false;
    _wings.close();
    _wingsArmature->getBone(BADGE_BONE).setDisplay(nullptr);
    const Ref<gpu::Sprite>& wings = _wingsArmature->display();
    // The wings leave the UI, but the armature is kept for the next showing.
    if (wings->parent())
        wings->parent()->removeChild(wings);

    const Ref<UpPlayerLvlIcon>& badge = _ui->upPlayerLvlIcon();
    badge->setPosition(wings->position());
    _ui->addChild(badge);
}

void ChoiceToLvlUpAnimation::complete()
{
    // Whatever the old screen showed as it went is gone for good.
    gameView()->hideCurrencyPanel();
    gameView()->hideSettingsButton();
    gameView()->hideMainButtonsPanel();
    // The wings are not ended here: if they still play, they run on, and `_wingsPlaying` tells the
    // next start() to end them first.
    _timelineLevelUp->pause();
    _timelineLevelUp->seekToEnd();
    if (screenFrom())
        screenFrom()->setVisible(true);
    ScreensAnimation::complete();
}

} // namespace mq::game
