/*
 * Adds motions to timelines that the caller owns and plays; nothing here keeps state between
 * calls. Goals are worked out from where the pieces stand at the time of the call, so the pieces
 * must be laid out and at rest before anything is built. A caller scales its base step with
 * stepOf() and hands the result on, either as the step of the main screen's wave or inside the
 * times of a ladder item's arrival.
 */
#include "game/screens/animation/TransitionParts.h"

#include "game/lib/ControlLibrary.h"
#include "game/screens/ViewArena/ArenasScreenUI.h"
#include "game/screens/battleChoice/BattleChoiceUI.h"
#include "game/screens/battleChoice/chests/ChestsOpenPanel.h"
#include "game/screens/battleChoice/chests/FreeChestsPanel.h"
#include "game/screens/battleChoice/panels/ButtonsPanels.h"
#include "game/screens/battleChoice/panels/PlayerInfoPanel.h"
#include "game/uiComponents/button/CustomButton.h"
#include "game/uiComponents/button/TextFieldButton.h"
#include "game/view/CurrencyPanel.h"
#include "game/view/GameView.h"
#include "game/view/MainButtonsPanel.h"

#include <cmath>

namespace mq::game::TransitionParts {

namespace {

// Plain seconds that the speed setting does not stretch; the gaps between the pieces' starts,
// counted in steps, do follow it.
constexpr double RISE_TIME = 0.1;
constexpr double FLIGHT_TIME = 0.16;
constexpr double LAST_OFFSET = 0.05;

/// Offsets from the laid-out place, with the scale and alpha reached.
struct Pose {
    double dx = 0;
    double dy = 0;
    double scale = 1;
    // Applied in a flight alone; a rise sets only place and scale.
    double alpha = 1;
};

struct Flight {
    // How many steps after the wave's start this piece begins to rise.
    double steps;
    Ref<gpu::DisplayObject> piece;
    Pose rise;
    Pose flight;
};

constexpr Pose LIFT{0, 0, 1.07};
constexpr Pose CHEST_LIFT{0, -50, 1.07};
constexpr Pose TO_LEFT{-210, 0, 1, 0};
constexpr Pose TO_RIGHT{268, 0, 1, 0};
constexpr Pose SINK{0, 325, 1, 0};
// The panels dip by 4 and then go up by 150 at full size and alpha, so they leave by position
// alone.
constexpr Pose PANEL_LIFT{0, 4};
constexpr Pose PANEL_FLIGHT{0, -150};

// Null while the game view has no buttons panel; the wave then passes over the tabs.
Ref<gpu::DisplayObject> tab(int index)
{
    const auto& menu = GameView::instance()->getMainButtonsPanel();
    return menu ? menu->getButtonContainer(index) : nullptr;
}

// The four panels of the screen are dereferenced at once, so they must exist, while a single piece
// may be null. The chests leave in the order 2, 1, 3, 0, at steps 1, 3, 7 and 9.
std::vector<Flight> flightsOf(const BattleChoiceUI& choice)
{
    const GameView& view = *GameView::instance();
    const ChestsOpenPanel& chests = *choice.chestsOpenPanel();
    const FreeChestsPanel& freeChests = *choice.freeChestsPanel();
    const LeftButtonsPanel& left = *choice.leftButtonsPanel();
    const RightButtonsPanel& right = *choice.rightButtonsPanel();
    return {
        {0, tab(tabIndexOf(ScreenKind::BattleChoice)), {-8, -8, 1.07}, SINK},
        {0, view.getCurrencyPanel(), PANEL_LIFT, PANEL_FLIGHT},
        {0, view.getSettingsButton(), PANEL_LIFT, PANEL_FLIGHT},
        {1, chests.getChestAt(2), CHEST_LIFT, {-30, 376, 0.6, 0}},
        {2, freeChests.crownChest(), {-10, 0, 1.07}, {80, -92, 0.6, 0}},
        {2, choice.playButton(), {-16, -6, 1.07}, {80, 214, 0.6, 0}},
        {3, left.achievementsBtn(), LIFT, TO_LEFT},
        {3, left.fire(), LIFT, TO_LEFT},
        {3, right.replayBtn(), LIFT, TO_RIGHT},
        {3, chests.getChestAt(1), CHEST_LIFT, {0, 376, 0.6, 0}},
        // These two keep the nudge of their rise on the way down.
        {3, tab(tabIndexOf(ScreenKind::Cards)), {-6, 0, 1.07}, {-6, 325, 1, 0}},
        {3, tab(tabIndexOf(ScreenKind::Clan)), {-6, 0, 1.07}, {-6, 325, 1, 0}},
        {4, freeChests.freeChest(), {-10, 0, 1.07}, {80, -92, 0.6, 0}},
        {4, tab(tabIndexOf(ScreenKind::Market)), LIFT, SINK},
        {4, tab(tabIndexOf(ScreenKind::PVE)), LIFT, SINK},
        {5, left.messageBtn(), LIFT, TO_LEFT},
        {5, right.cardsGotBtn(), LIFT, TO_RIGHT},
        {6, choice.userInfoPanel(), {-19, -12, 1.07}, {-1, -92, 0.6, 0}},
        {7, chests.getChestAt(3), CHEST_LIFT, {-158, 376, 0.6, 0}},
        {7, left.topBtn(), LIFT, TO_LEFT},
        {7, right.friendsBtn(), LIFT, TO_RIGHT},
        {9, chests.getChestAt(0), CHEST_LIFT, {254, 376, 0.6, 0}},
    };
}

} // namespace

// The setting multiplies the time, so 2 turns a step of 0.017 into 0.034 and spreads the motions
// out instead of hurrying them.
double stepOf(double baseSeconds)
{
    const double factor = ControlLibrary::instance()->screenAnimationSpeedCoef;
    return baseSeconds * (std::isfinite(factor) && factor > 0 ? factor : 1);
}

void addMainScreenDispersal(tween::Timeline& timeline, const BattleChoiceUI& choice, double start, double step)
{
    for (const Flight& flight : flightsOf(choice)) {
        if (!flight.piece)
            continue;
        const gpu::DisplayObject& piece = *flight.piece;
        // Both tweens count from this resting place, so the two offsets do not add up: a chest
        // lifted by -50 and then sent by 376 ends 376 below its place, not 326.
        const double x = piece.x();
        const double y = piece.y();
        // The last chest leaves a moment after the wave.
        const double at = start + flight.steps * step + (flight.steps == 9 ? LAST_OFFSET : 0);
        // With a start of 0.068 and a step of 0.017, the chest at step 9 rises at 0.068 + 0.153 +
        // 0.05 = 0.271 and is gone at 0.531.
        const Pose& rise = flight.rise;
        timeline.to(flight.piece, RISE_TIME, at).x(x + rise.dx).y(y + rise.dy).scale(rise.scale);
        const Pose& away = flight.flight;
        // Starts just as the rise ends, so the two tweens never drive the same property at once.
        timeline.to(flight.piece, FLIGHT_TIME, at + RISE_TIME)
            .x(x + away.dx)
            .y(y + away.dy)
            .scale(away.scale)
            .alpha(away.alpha);
    }
}

std::vector<int> ladderCardOrder(int count)
{
    constexpr int ROW = 4;
    std::vector<int> order;
    // Integer division finds where the last row starts: 6 cards give 5 / 4 * 4 = 4, and the order
    // comes out as 5, 4, 2, 1, 0, 3. With no cards -1 / 4 is 0, the row is empty and so is the
    // result.
    for (int rowStart = (count - 1) / ROW * ROW; rowStart >= 0; rowStart -= ROW) {
        const int inRow = std::min(ROW, count - rowStart);
        for (int place = std::min(inRow, 3) - 1; place >= 0; --place)
            order.push_back(rowStart + place);
        if (inRow == ROW)
            order.push_back(rowStart + 3);
    }
    return order;
}

void addLadderItemArrival(tween::Timeline& timeline, ViewArenaItem& item, const ArenasScreenUI& ladder,
                          const ItemArrival& times)
{
    const auto& info = item.arenaInfoPanel();
    // The values a piece has now are the goal of its from() tween, so a piece that is out of place
    // or faded here would also end that way.
    timeline.from(info, times.infoTime, times.info).y(info->y() + 85).alpha(0);
    for (const Ref<gpu::DisplayObject>& strip :
         {Ref<gpu::DisplayObject>(item.title()), Ref<gpu::DisplayObject>(item.rateItem())})
        timeline.from(strip, times.stripsTime, times.strips).y(strip->y() - 200).alpha(0);
    const auto& unlocks = item.unlockTF()->display();
    timeline.from(unlocks, times.stripsTime, times.strips).y(unlocks->y() + 30).alpha(0);
    std::vector<Ref<gpu::DisplayObject>> back{ladder.backButton()};
    if (const auto& label = ladder.backLabel())
        back.push_back(label->display());
    for (const auto& piece : back) {
        if (piece)
            timeline.from(piece, times.backButtonTime, times.backButton).y(piece->y() + 200).alpha(0);
    }

    const auto& panel = *item.cardsPanel();
    const auto& cards = panel.getCardsList();
    double at = times.cards;
    for (const int index : ladderCardOrder(std::ssize(cards))) {
        // The gap is added before use, so the first card starts one gap after times.cards: 0.424
        // with a gap of 0.017 gives 0.441.
        at += times.cardsGap;
        // The cards share one starting spot above the panel, and BackOut carries each a little
        // past its place before it settles.
        timeline.from(cards[index], times.cardTime, at)
            .x(panel.cardShowX())
            .y(-100)
            .scale(0.6)
            .alpha(0)
            .ease(tween::Ease::BackOut);
    }
}

// The point is taken in the inner space of `from`. To convert an object's own position, pass its
// parent.
Point convert(const gpu::DisplayObject& from, Point point, const gpu::DisplayObject& to)
{
    return to.globalToLocal(from.localToGlobal(point));
}

} // namespace mq::game::TransitionParts
