/*
 * Adds to a recorded battle a watched mark above it and, level with the watch button, its view
 * count and age. load() fills the base item first, then places the battle under the mark, starts
 * the age and fits the background. updateTimer() keeps itself going by booking its next call
 * through showing(), so the age runs only while the item is showing.
 */
#include "game/screens/replayTV/ui/ReplayTVViewItem.h"

#include "app/AppSYS.h"
#include "app/locale/ILocale.h"
#include "game/GameSYS.h"
#include "game/data/Server.h"
#include "game/model/ReplayData.h"
#include "util/layout/LayoutGroup.h"
#include "util/layout/LayoutUtil.h"

namespace mq::game {

namespace {

// Needs static storage, as it has at namespace scope, because each item keeps a reference to it.
constexpr ReplayBattleItem::Style TV_STYLE{.noClanKey = "screens.ReplayTV.notCLan",
                                           .watchKey = "screens.ReplayTV.watch",
                                           .shareKey = "screens.ReplayTV.share",
                                           .shareFontSize = 36,
                                           .origin = ReplayData::ORIGIN_TV};
constexpr std::uint32_t WATCHED_COLOR = 0x3F9A2A;
constexpr int WATCHED_SIZE = 32;
constexpr int VIEWS_SIZE = 38;
constexpr int NOTE_SIZE = 28;
constexpr int INFO_INSET = 20;
constexpr int INFO_GAP = 8;
constexpr double TIMER_SECONDS = 1;

} // namespace

ReplayTVViewItem::ReplayTVViewItem(Ref<gpu::RenderLayer> labelLayer, Ref<gpu::RenderLayer> cardLayer,
                                   Ref<gpu::RenderLayer> cardContentLayer, Ref<gpu::RenderLayer> clanIconLayer,
                                   Ref<display::TextureCache> cache)
    : ShowingPanel(TV_STYLE, std::move(labelLayer), std::move(cardLayer), std::move(cardContentLayer),
                   std::move(clanIconLayer), std::move(cache))
{
}

void ReplayTVViewItem::init()
{
    // The base goes first: it adds the background plate, which has to lie beneath the texts added
    // here, and creates the watch button that updateTimer() aligns to.
    ReplayBattleItem::init();
    _watched = _parts.addPlain(*this, WATCHED_SIZE, WATCHED_COLOR);
    _watched->setText(AppSYS::locale->text("screens.ReplayTV.watched"));
    _views = _parts.addPlain(*this, VIEWS_SIZE);
    _viewsText = _parts.addPlain(*this, NOTE_SIZE, ChatParts::GREY);
    // The age changes every second, so it lives in the atlas of the game's timers.
    _age = ChatParts{{_parts.layer, GameSYS::timersCachPack()}, nullptr}.addPlain(*this, NOTE_SIZE, ChatParts::GREY);
    _ageText = _parts.addPlain(*this, NOTE_SIZE, ChatParts::GREY);
    _ageText->setText(AppSYS::locale->text("screens.ReplayTV.timer"));
}

void ReplayTVViewItem::load(Ref<ShortReplay> replay)
{
    ReplayBattleItem::load(std::move(replay));
    LayoutUtil::moveToCenterX(_watched, WIDTH / 2.0);
    _watched->setY(0);
    setViewed();
    // The mark's height is reserved even when it is hidden, so watched and unwatched battles have
    // the same layout. This also places the watch button, which updateTimer() below needs.
    layOutBattle(LayoutBox(_watched).bottom());

    _views->setText(std::to_string(_replay->views));
    _viewsText->setText(AppSYS::locale->text("screens.ReplayTV.views", {{"count", _replay->views}}));
    // A call still pending from an earlier replay would go on booking further ones beside the new
    // chain, so it is ended first.
    _timer.kill();
    updateTimer();
    fitBackground();
}

void ReplayTVViewItem::updateTimer()
{
    // Both times are in seconds and the fraction is dropped: a battle created at 939.5 has an age
    // of 60 at 1000.
    const int age = trunc32(static_cast<double>(AppSYS::sapi->currentTimeInSec()) - _replay->creation);
    const std::string text = shortDuration(age);
    if (text != _age->text()) {
        _age->setText(text);
        // Built from the inside out: each number is joined to its caption on a common bottom line,
        // then the two rows are stacked and moved as one block. In this scope age names the second
        // row, not the seconds above.
        LayoutGroup views(_views, _viewsText);
        views.arrangeInHorizontalLineWithSpacing(INFO_GAP);
        views.arrangeToSameBottom();
        LayoutGroup age(_age, _ageText);
        age.arrangeInHorizontalLineWithSpacing(0);
        age.arrangeToSameBottom();
        LayoutGroup block(views, age);
        block.arrangeInVerticalLineWithSpacing(0);
        block.arrangeToSameLeft();
        LayoutUtil::moveToLeftBound(block, INFO_INSET);
        LayoutUtil::moveToSameCenterY(block, _watch);
    }
    // Each call books just the next one, and keeping it in _timer is what lets load() cancel it.
    _timer = showing().delayedCall(TIMER_SECONDS, {this, &ReplayTVViewItem::updateTimer});
}

void ReplayTVViewItem::setViewed()
{
    // Before the first load() there is no replay, and the mark is hidden.
    _watched->setVisible(_replay && _replay->isViewed);
}

} // namespace mq::game
