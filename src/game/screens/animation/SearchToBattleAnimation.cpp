/*
 * Opens a battle with a white flash, a zoom out of the field, the arena's name, the two players'
 * banners, the arrival of the HUD and the call to fight. The overlay pieces are made once and
 * kept, but each start() fills in their texts, adds them, lays them out and builds a new timeline.
 * That order matters: the layout measures the texts, and the motions are worked out from the
 * laid-out places. complete() takes the overlay off again and brings the timeline to its end.
 */
#include "game/screens/animation/SearchToBattleAnimation.h"

#include "app/AppSYS.h"
#include "app/locale/ILocale.h"
#include "game/GameSYS.h"
#include "game/data/Player.h"
#include "game/data/PlayerName.h"
#include "game/gfx/Textures.h"
#include "game/lib/ArenaLibrary.h"
#include "game/logicServer/state/GameState.h"
#include "game/screens/ScreenLabels.h"
#include "game/screens/animation/Pose.h"
#include "game/screens/battle/BattleScreen.h"
#include "game/screens/battle/hud/BattleUI.h"
#include "game/screens/battle/hud/PlayerLookups.h"
#include "game/screens/battle/hud/ScorePanel.h"
#include "game/screens/battle/hud/UserInfoPanel.h"
#include "game/screens/battle/hud/hand/BattleCardsPanel.h"
#include "game/screens/battle/hud/hand/NextCardPanel.h"
#include "game/screens/battle/hud/mana/ManaPanel.h"
#include "game/screens/battle/hud/time/TimerPanel.h"
#include "game/uiComponents/button/CustomButton.h"
#include "game/view/GameView.h"
#include "platform/gpu/Image.h"
#include "platform/tween/Timeline.h"
#include "util/layout/LayoutUtil.h"

namespace mq::game {

namespace {

// At a speed factor of 1, 30 steps last half a second.
constexpr double STEP_SECONDS = 1.0 / 60;
constexpr double ZOOM = 1.27;
constexpr double FLASH_ALPHA = 0.7;

constexpr int ALT_TITLE_SIZE = 40;
constexpr int TITLE_SIZE = 75;
constexpr int TITLE_OVERLAP = 10;
constexpr int BANNER_WIDTH = 800;
constexpr int NAME_SIZE = 52;
constexpr int OPPONENT_CAPTION_SIZE = 50;
constexpr int PLAYER_CAPTION_SIZE = 40;
/// The name sits above the banner's middle, and the caption rises over its lower edge.
constexpr int NAME_RISE = 15;
constexpr int CAPTION_RISE = 15;
constexpr int OPPONENT_ABOVE_CENTRE = 300;
constexpr int PLAYER_BELOW_CENTRE = 100;
constexpr int FIGHT_SIZE = 80;
constexpr int FIGHT_ABOVE_CENTRE = 100;

/// A nameless side goes by the default name here too, as on the HUD and the result behind the banners.
std::string nameOf(const battle::GameState* state, const std::string& playerId)
{
    // A missing state and an unknown id both end in the default name.
    const auto player = state ? state->playerById(playerId) : nullptr;
    return player ? displayNameOf(*player) : nameOrDefault("");
}

std::string rawText(std::string_view key)
{
    // A key without a text gives an empty label instead of stopping the transition.
    return AppSYS::locale->getSourceText(key).value_or("");
}

} // namespace

void SearchToBattleAnimation::start(const Ref<BaseScreen>& from, const Ref<BaseScreen>& to, const Handler<>& onDone)
{
    ScreensAnimation::start(from, to, onDone);
    _screen = to.as<BattleScreen>();
    _hud = _screen->battleUI();
    // createElements() makes all the overlay pieces together, so the flash image stands for the
    // whole set.
    if (!_white)
        createElements();
    if (wasResized()) {
        // The flash has to cover the whole view, so its texture follows the view's base size, and
        // readjustSize() fits the image to the new texture.
        _white->setTexture(gpu::Texture::fromColor(gameView()->baseWidth(), gameView()->baseHeight(), 0xFFFFFF));
        _white->readjustSize();
    }
    setTexts();
    addElements();
    updateLayout();
    buildTimeline();
    _timelineBattle->play();
}

// Labels start empty, as setTexts() fills them on every showing. The arena titles and the fight
// label sit in sprites of their own, so that each group moves, scales and fades as one.
void SearchToBattleAnimation::createElements()
{
    const ScreenLabels labels;
    _white = create<gpu::Image>();
    _arenaNameCont = create<gpu::Sprite>();
    _arenaAltTitle = labels.add(*_arenaNameCont, "", ALT_TITLE_SIZE);
    _arenaTitle = labels.add(*_arenaNameCont, "", TITLE_SIZE);
    _oponentName = createBanner(GameSYS::textures->bg.title_bg_02_b(), OPPONENT_CAPTION_SIZE);
    _playerName = createBanner(GameSYS::textures->bg.title_bg_02_a(), PLAYER_CAPTION_SIZE);
    _fightCont = create<gpu::Sprite>();
    _fight = labels.add(*_fightCont, "", FIGHT_SIZE);
}

SearchToBattleAnimation::Banner SearchToBattleAnimation::createBanner(const Ref<gpu::Texture>& background,
                                                                      int captionSize)
{
    // Only the 2 pixels from x 158 are stretched when the banner is widened, so its ornamented
    // ends keep their shape.
    constexpr Rectangle GRID{158, 0, 2, 124};
    const ScreenLabels labels;
    Banner banner{create<gpu::Sprite>()};
    banner.background = banner.sprite->addChild(create<gpu::Image>(background));
    banner.background->setScale9Grid(GRID);
    banner.background->setWidth(BANNER_WIDTH);
    banner.name = labels.add(*banner.sprite, "", NAME_SIZE);
    banner.caption = labels.add(*banner.sprite, "", captionSize);
    return banner;
}

void SearchToBattleAnimation::setTexts()
{
    // Without an arena the two titles keep the text they had.
    if (const auto& arena = Player::instance()->rate.arena()) {
        _arenaAltTitle->setText(arena->altTitle);
        _arenaTitle->setText(arena->title);
    }
    // May be null; nameOf() allows for that.
    const battle::GameState* state = _screen->gameState.get();
    _oponentName.name->setText(nameOf(state, GameSYS::opponentId));
    _playerName.name->setText(nameOf(state, GameSYS::playerId));
    _oponentName.caption->setText(rawText("battle.attacker"));
    _playerName.caption->setText(rawText("battle.defender"));
    _fight->setText(rawText("battle.fight"));
}

void SearchToBattleAnimation::addElements()
{
    // The flash belongs to the screen and the other pieces to the HUD, and complete() removes each
    // from that same parent.
    _screen->addChild(_white);
    for (const auto& piece : {_oponentName.sprite, _playerName.sprite, _arenaNameCont, _fightCont})
        _hud->addChild(piece);
}

// Also undoes the last showing, which left the name block at scale 0.75 and the banners 1100 to
// the side. The alphas need no reset, because the entrance of each piece names its starting alpha.
void SearchToBattleAnimation::updateLayout()
{
    const Point centre(_hud->baseWidth() / 2.0, _hud->baseHeight() / 2.0);

    // The name block scales about the middle of its lower edge, which lies on the HUD's middle.
    _arenaNameCont->setScale(1);
    LayoutUtil::moveToCenterX(_arenaAltTitle, 0);
    LayoutUtil::moveToCenterX(_arenaTitle, 0);
    // The first pass, from y 0, only measures the block; the second lifts it by its height. With
    // heights of 50 and 90 and an overlap of 10, the title lands at 40 and the block ends at 130;
    // the top then goes to -130, the title to -90, and the lower edge to 0.
    LayoutUtil::moveToTopBound(_arenaAltTitle, 0);
    LayoutUtil::moveBelow(_arenaTitle, _arenaAltTitle, -TITLE_OVERLAP);
    const double blockBottom = _arenaTitle->display()->y() + _arenaTitle->height();
    LayoutUtil::moveToTopBound(_arenaAltTitle, -blockBottom);
    LayoutUtil::moveBelow(_arenaTitle, _arenaAltTitle, -TITLE_OVERLAP);
    _arenaNameCont->setPosition(centre);

    layOutBanner(_oponentName, {centre.x, centre.y - OPPONENT_ABOVE_CENTRE});
    layOutBanner(_playerName, {centre.x, centre.y + PLAYER_BELOW_CENTRE});

    // Centred on its container's origin, so that the container scales about the middle of the
    // label.
    LayoutUtil::moveToCenter(_fight, 0, 0);
    _fightCont->setPosition(centre.x, centre.y - FIGHT_ABOVE_CENTRE);
}

void SearchToBattleAnimation::layOutBanner(const Banner& banner, Point centre)
{
    const gpu::Image& background = *banner.background;
    // Everything is placed in the banner's own coordinates, from the background's top left corner.
    // With a background 124 high, the caption starts at y 109 and hangs below the edge.
    LayoutUtil::moveToSameCenter(banner.name, banner.background, 0, -NAME_RISE);
    LayoutUtil::moveToCenterX(banner.caption, background.width() / 2);
    LayoutUtil::moveToTopBound(banner.caption, background.height() - CAPTION_RISE);
    // `centre` is the middle of the background alone; the overhanging caption does not count.
    banner.sprite->setPosition(centre.x - background.width() / 2, centre.y - background.height() / 2);
}

void SearchToBattleAnimation::buildTimeline()
{
    _timelineBattle = create<tween::Timeline>(tween::Ease::QuadOut);
    tween::Timeline& timeline = *_timelineBattle;
    const auto at = [](double count) { return count * STEP_SECONDS * speedFactor(); };
    // The pose helpers fall back to Linear, so the ease has to be passed to each motion.
    constexpr auto QUAD = tween::Ease::QuadOut;

    // The arena starts close up about its middle and settles where it stands.
    const Ref<gpu::Sprite>& field = _screen->commonLayer();
    // Read before the zoom below changes it, since this is the scale the field must return to.
    const double fieldEnd = field->scale();
    _fieldZoom.setup(field, {field->width() / 2, field->height() / 2});
    setFieldScale(fieldScale() * ZOOM);
    // The tween runs through the setter, because every change of scale must also update the zoom
    // about the field's middle. A field resting at scale 1 starts at 1.27 and is back at 1 after
    // 30 steps.
    timeline.to(Ref(this), at(30), at(0))
        .property<&SearchToBattleAnimation::fieldScale, &SearchToBattleAnimation::setFieldScale>(fieldEnd);
    moveBetween(timeline, _white, at(30), at(0), {.alpha = FLASH_ALPHA}, {.alpha = 0}, QUAD);

    // The block fades in while shrinking to 0.93 by step 9, drifts on to 0.8 by step 34, and is
    // gone at step 46, when the banners have already landed.
    moveBetween(timeline, _arenaNameCont, at(9), at(0), {.scale = 1, .alpha = 0}, {.scale = 0.93, .alpha = 1}, QUAD);
    moveTo(timeline, _arenaNameCont, at(25), at(9), {.scale = 0.8}, QUAD);
    moveTo(timeline, _arenaNameCont, at(12), at(34), {.scale = 0.75, .alpha = 0}, QUAD);

    // The opponent's banner drops in and leaves to the right, the player's rises and leaves to the left.
    moveTo(timeline, _oponentName.sprite, at(25), at(86), {.dx = 1100, .alpha = 0}, tween::Ease::BackIn);
    moveTo(timeline, _playerName.sprite, at(25), at(86), {.dx = -1100, .alpha = 0}, tween::Ease::BackIn);
    moveBetween(timeline, _oponentName.sprite, at(12), at(30), {.dy = -185, .alpha = 0}, {.dy = 0, .alpha = 1}, QUAD);
    moveBetween(timeline, _playerName.sprite, at(12), at(30), {.dy = 185, .alpha = 0}, {.dy = 0, .alpha = 1}, QUAD);

    const BattleUI& hud = *_hud;
    // The end pose for the pieces that also slide and grow; its zero offsets bring them back to
    // their laid-out places.
    const Pose placed{.dx = 0, .dy = 0, .scale = 1, .alpha = 1};
    // The HUD arrives in overlapping motions from step 50 on, and its last pieces are in place at
    // step 66, one step before the call to fight appears.
    moveBetween(timeline, hud.cardsPanel(), at(16), at(50), {.dy = 200, .alpha = 0}, {.dy = 0, .alpha = 1},
                tween::Ease::BackOut);
    moveBetween(timeline, hud.manaPanel(), at(9), at(50), {.dy = 60, .alpha = 0}, {.dy = 0, .alpha = 1}, QUAD);
    moveBetween(timeline, hud.chatButton(), at(8), at(53), {.dx = 80, .dy = 80, .scale = 0.6, .alpha = 0}, placed,
                QUAD);
    moveBetween(timeline, hud.nextCardPanel(), at(8), at(55), {.dx = 25, .dy = 97, .scale = 0.6, .alpha = 0}, placed,
                QUAD);
    moveBetween(timeline, hud.timerPanel(), at(8), at(58), {.dy = -115, .alpha = 0}, {.dy = 0, .alpha = 1}, QUAD);
    moveBetween(timeline, hud.scorePanel(), at(8), at(58), {.dx = 145, .alpha = 0}, {.dx = 0, .alpha = 1}, QUAD);
    moveBetween(timeline, hud.opponentPanel(), at(8), at(58), {.dy = -200, .alpha = 0}, {.dy = 0, .alpha = 1}, QUAD);

    moveBetween(timeline, _fightCont, at(15), at(67), {.scale = 0.8, .alpha = 0}, {.scale = 1, .alpha = 1}, QUAD);
    // A jump to 1.43 within a single step gives the label a kick before it shrinks and fades. Its
    // fade ends at step 113, the latest of all motions, so at a speed factor of 1 the whole
    // timeline lasts about 1.9 seconds.
    moveTo(timeline, _fightCont, at(1), at(97), {.scale = 1.43}, QUAD);
    moveTo(timeline, _fightCont, at(15), at(98), {.scale = 1, .alpha = 0}, QUAD);

    // The timeline is new on every start, so its handler is set here each time.
    timeline.onComplete = {this, &SearchToBattleAnimation::complete};
}

void SearchToBattleAnimation::setFieldScale(double scale)
{
    // The zoom helper holds the scale, and nothing changes on the field until update() applies it.
    _fieldZoom.scale = scale;
    _fieldZoom.update();
}

void SearchToBattleAnimation::complete()
{
    // The pieces are only taken off the display list; the members keep them for the next battle.
    _screen->removeChild(_white);
    for (const auto& piece : {_oponentName.sprite, _playerName.sprite, _arenaNameCont, _fightCont})
        _hud->removeChild(piece);
    _timelineBattle->pause();
    // Leaves the field at its resting scale and the HUD pieces at their places before the base
    // class ends the transition.
    _timelineBattle->seekToEnd();
    ScreensAnimation::complete();
}

} // namespace mq::game
