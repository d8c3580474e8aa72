/*
 * Adds the main screen's dispersal to a timeline that the caller owns and plays. A table pairs
 * each piece with its step in the wave and two poses, and the loop at the end turns each entry
 * into a rise and a flight that follows without a gap. Pieces come both from the screen's UI and
 * from the game view, and an absent one may stand in the table as null, since moveTo() skips it.
 */
#include "game/screens/animation/MainScreenDispersal.h"

#include "game/screens/animation/Pose.h"
#include "game/screens/battleChoice/BattleChoiceUI.h"
#include "game/screens/battleChoice/chests/ChestsOpenPanel.h"
#include "game/screens/battleChoice/chests/FreeChestsPanel.h"
#include "game/screens/battleChoice/panels/ButtonsPanels.h"
#include "game/screens/battleChoice/panels/PlayerInfoPanel.h"
#include "game/uiComponents/button/TextFieldButton.h"
#include "game/view/CurrencyPanel.h"
#include "game/view/GameView.h"
#include "game/view/MainButtonsPanel.h"

namespace mq::game {

namespace {

constexpr double RISE_SECONDS = 0.1;
constexpr double FLIGHT_SECONDS = 0.16;
/// The last chest leaves this much after its step.
constexpr double LAST_OFFSET_SECONDS = 0.05;

// Scales are absolute, not factors, so a flight that names scale 1 also undoes the pop of the
// rise.
constexpr double POP = 1.07;
constexpr double SHRUNK = 0.6;

// Both poses count from the place where the piece stands at building, not from each other: after a
// rise of -50, a flight with dy 376 ends 376 below the resting place, not 326.
struct Wave {
    double step;
    Pose rise;
    Pose flight;
};

constexpr Pose UP{.dy = -50, .scale = POP};
constexpr Pose TO_LEFT{.dx = -210, .scale = 1, .alpha = 0};
constexpr Pose TO_RIGHT{.dx = 268, .scale = 1, .alpha = 0};
constexpr Pose POPPED{.scale = POP};
constexpr Pose SUNK{.dy = 325, .scale = 1, .alpha = 0};

} // namespace

void addMainScreenDispersal(tween::Timeline& timeline, const BattleChoiceUI& ui, double start, double stepSeconds)
{
    const GameView& view = *GameView::instance();
    // Without a menu the group is null and gets no motion.
    const auto group = [&](int index) -> Ref<gpu::DisplayObject> {
        const auto& menu = view.getMainButtonsPanel();
        return menu ? menu->getButtonContainer(index) : nullptr;
    };
    const auto chest = [&](int slot) -> Ref<gpu::DisplayObject> { return ui.chestsOpenPanel()->getChestAt(slot); };
    const LeftButtonsPanel& left = *ui.leftButtonsPanel();
    const RightButtonsPanel& right = *ui.rightButtonsPanel();
    // The fixed offset is divided by the step length because the loop multiplies it back. With
    // steps of 0.017 the last chest starts at 9 * 0.017 + 0.05 = 0.203 seconds after `start`.
    // `stepSeconds` must not be zero.
    const double lastStep = 9 + LAST_OFFSET_SECONDS / stepSeconds;

    // Each entry carries its own step, so its place in the table does not set its time. The purse
    // and the settings button name only dy: they leave without fading or changing scale.
    const std::pair<Ref<gpu::DisplayObject>, Wave> pieces[] = {
        {group(MainButtonsPanel::BATTLE),
         {0, {.dx = -8, .dy = -8, .scale = POP}, {.dx = 0, .dy = 325, .scale = 1, .alpha = 0}}},
        {view.getCurrencyPanel(), {0, {.dy = 4}, {.dy = -150}}},
        {view.getSettingsButton(), {0, {.dy = 4}, {.dy = -150}}},
        {chest(2), {1, UP, {.dx = -30, .dy = 376, .scale = SHRUNK, .alpha = 0}}},
        {ui.freeChestsPanel()->crownChest(),
         {2, {.dx = -10, .scale = POP}, {.dx = 80, .dy = -92, .scale = SHRUNK, .alpha = 0}}},
        {ui.playButton(), {2, {.dx = -16, .dy = -6, .scale = POP}, {.dx = 80, .dy = 214, .scale = SHRUNK, .alpha = 0}}},
        {left.achievementsBtn(), {3, POPPED, TO_LEFT}},
        {left.fire(), {3, POPPED, TO_LEFT}},
        {right.replayBtn(), {3, POPPED, TO_RIGHT}},
        {chest(1), {3, UP, {.dy = 376, .scale = SHRUNK, .alpha = 0}}},
        {group(MainButtonsPanel::CARDS), {3, {.dx = -6, .scale = POP}, SUNK}},
        {group(MainButtonsPanel::CLANS), {3, {.dx = -6, .scale = POP}, SUNK}},
        {ui.freeChestsPanel()->freeChest(),
         {4, {.dx = -10, .scale = POP}, {.dx = 80, .dy = -92, .scale = SHRUNK, .alpha = 0}}},
        {group(MainButtonsPanel::MARKET), {4, POPPED, SUNK}},
        {group(MainButtonsPanel::PVP), {4, POPPED, SUNK}},
        {left.messageBtn(), {5, POPPED, TO_LEFT}},
        {right.cardsGotBtn(), {5, POPPED, TO_RIGHT}},
        {ui.userInfoPanel(),
         {6, {.dx = -19, .dy = -12, .scale = POP}, {.dx = -1, .dy = -92, .scale = SHRUNK, .alpha = 0}}},
        {chest(3), {7, UP, {.dx = -158, .dy = 376, .scale = SHRUNK, .alpha = 0}}},
        {left.topBtn(), {7, POPPED, TO_LEFT}},
        {right.friendsBtn(), {7, POPPED, TO_RIGHT}},
        {chest(0), {lastStep, UP, {.dx = 254, .dy = 376, .scale = SHRUNK, .alpha = 0}}},
    };
    for (const auto& [piece, wave] : pieces) {
        const double rise = start + wave.step * stepSeconds;
        // moveTo() leaves the piece where it is while building, so the flight on the next line is
        // still worked out from the resting place.
        moveTo(timeline, piece, RISE_SECONDS, rise, wave.rise);
        moveTo(timeline, piece, FLIGHT_SECONDS, rise + RISE_SECONDS, wave.flight);
    }
}

} // namespace mq::game
