/*
 * Builds one arena's entry in the ladder and stacks its pieces from top to bottom around a common
 * centre line. Loading fills in the texts, the cards and the info panel, then shows the still
 * preview. The preview and the animated picture take turns as the bottom child, and each switch
 * lays the entry out again. The animated picture is fetched once, on demand, and its readiness may
 * be reported during the fetch or later.
 */
#include "game/screens/ViewArena/ui/ViewArenaItem.h"

#include "app/AppSYS.h"
#include "app/locale/ILocale.h"
#include "game/GameSYS.h"
#include "game/data/Player.h"
#include "game/gfx/GFXAssets.h"
#include "game/lib/ArenaLibrary.h"
#include "game/uiComponents/ArenaAnimationItem.h"
#include "util/layout/LayoutUtil.h"
#include "util/layout/MeasureUtil.h"

namespace mq::game {

namespace {

/// Half the title ribbon: every piece is centred on it.
constexpr int CENTER_X = 525;
constexpr double PREVIEW_SCALE = 1.33;
/// The marker has its line on every item, so that moving it from one arena to another leaves the column as it was.
constexpr int MARKER_LINE = 60;

} // namespace

void ViewArenaItem::init()
{
    _markerTF = _labels.add(*this, "", 42);
    _title = addChild(create<ViewArenaTitle>(_labels));
    _rateItem = addChild(create<ViewArenaRateItem>(_labels));
    _arenaNameTA = _labels.add(*this, "", 62);
    _unlockTF = _labels.add(*this, "", 42);
    _cardsPanel = addChild(create<CardsViewPanel>());
    _arenaInfoPanel = addChild(create<ViewArenaInfoPanel>(_labels));
}

void ViewArenaItem::load(int index, Ref<ArenaLibItem> arena, const Ref<gpu::RenderLayer>& imageLayer)
{
    const app::ILocale& locale = *AppSYS::locale;
    _arena = std::move(arena);
    _id = _arena->id;
    _arenaNameTA->setText(locale.text("arena") + " " + std::to_string(_id));
    _unlockTF->setText(locale.text("screens.ArenaView.unlocks"));
    _title->setText(_arena->title);
    _rateItem->setText(std::to_string(_arena->rate));
    // The index counts from 0 and arena ids from 1, so index 4 is marked when the player's arena
    // has id 5.
    const Ref<ArenaLibItem>& players = Player::instance()->rate.arena();
    markPlayersArena(players && index + 1 == players->id);
    _cardsPanel->load(_arena->unlocksCards, _arena->rate, imageLayer);
    _arenaInfoPanel->load(_arena);
    setAsStatic();
}

void ViewArenaItem::markPlayersArena(bool isPlayers)
{
    _markerTF->setText(isPlayers ? AppSYS::locale->text("urArena") : "");
    updateLayout();
}

// Leaves just the preview in the display list, which is how getArenaImg tells the two pictures
// apart. The preview is created at the first call and reused.
void ViewArenaItem::setAsStatic()
{
    if (_animation && _animation->parent() == this)
        removeChild(_animation);
    if (!_preview) {
        _preview = create<gpu::Image>(ArenaLibrary::instance()->getPrvTextureByIndex(_id - 1));
        _preview->setScale(PREVIEW_SCALE);
    }
    // Index 0 keeps the picture behind the title, the name and the cards.
    addChildAt(_preview, 0);
    updateLayout();
}

void ViewArenaItem::setAsAnimation()
{
    if (_preview)
        removeChild(_preview);
    fetchAnimation();
    addChildAt(_animation, 0);
    updateLayout();
}

// The callback has two ways to run. If the library is there already, onAnimationReady fires inside
// the fetch while _animation is still empty and returns early, so the callback is run here;
// otherwise onAnimationReady runs it later. Taking the handler out by exchange keeps it from
// running twice.
void ViewArenaItem::loadAnimation(const Handler<>& callback)
{
    if (_animation)
        return callback();
    _onAnimationLoaded = callback;
    fetchAnimation();
    if (_isAnimationReady)
        std::exchange(_onAnimationLoaded, {})();
}

void ViewArenaItem::fetchAnimation()
{
    if (!_animation)
        _animation = GameSYS::assets->getArenaItem(_id, {this, &ViewArenaItem::onAnimationReady});
}

void ViewArenaItem::onAnimationReady()
{
    // A library that is there already calls back before the fetch has returned the picture.
    _isAnimationReady = true;
    if (!_animation)
        return;
    updateLayout();
    std::exchange(_onAnimationLoaded, {})();
}

void ViewArenaItem::play()
{
    if (_animation)
        _animation->play();
}

void ViewArenaItem::stop()
{
    if (_animation)
        _animation->stop();
}

Ref<gpu::DisplayObject> ViewArenaItem::getArenaImg() const
{
    if (_preview && _preview->parent() == this)
        return _preview;
    return _animation;
}

void ViewArenaItem::updateLayout()
{
    // Without an arena there is nothing to lay out yet; load comes back here once the data is set.
    if (!_arena)
        return;
    using namespace LayoutUtil;
    moveToCenter(_markerTF, CENTER_X, LayoutUtil::halfOf(MARKER_LINE));
    moveToTopBound(_title, MARKER_LINE + 10);
    moveToCenterX(_title, CENTER_X);
    moveBelow(_rateItem, _title, -33);
    moveToCenterX(_rateItem, CENTER_X);

    const double pictureTop = MeasureUtil::getBottom(_rateItem);
    if (const Ref<gpu::DisplayObject> picture = getArenaImg()) {
        // The preview is placed by its bounds, the animated picture by its origin, so arenaImgX
        // differs between the two.
        if (picture == _preview) {
            moveToCenterX(_preview, CENTER_X);
            moveToTopBound(_preview, pictureTop);
        } else {
            picture->setPosition(CENTER_X, pictureTop);
        }
        _arenaImgX = picture->x();
        _arenaImgY = picture->y();
    }

    // The fixed slot, not the picture's real height, places everything below. With a picture top
    // of 200 the slot ends at 950 and the name's lower edge lies at 930, over the picture.
    const double pictureBottom = pictureTop + PICTURE_HEIGHT;
    moveToBottomBound(_arenaNameTA, pictureBottom - 20);
    moveToCenterX(_arenaNameTA, CENTER_X);
    moveBelow(_unlockTF, _arenaNameTA);
    moveToCenterX(_unlockTF, CENTER_X);
    _cardsPanel->setPosition(CENTER_X - CardsViewPanel::ARRANGE_WIDTH / 2.0, MeasureUtil::getBottom(_unlockTF) + 20);
    // Hangs on the panel's computed height, so the cards must be loaded before the layout that
    // counts.
    moveToTopBound(_arenaInfoPanel, _cardsPanel->y() + _cardsPanel->baseHeight() + 5);
    moveToCenterX(_arenaInfoPanel, CENTER_X);
    _height = MeasureUtil::getBottom(_arenaInfoPanel);
}

int ViewArenaItem::baseWidth() const
{
    return CENTER_X * 2;
}

int ViewArenaItem::baseHeight() const
{
    return _height;
}

} // namespace mq::game
