/*
 * Drives battles for the journeys: it gets the player into one, plays cards by dragging their
 * pictures onto the field, and passes battle time quickly. Decisions are read from the state that
 * the battle screen shows, or from the lock-step logic for the bot's plays. The helpers that read
 * it need an open battle screen, which waitForBattle provides.
 */
#include "tests/journeys/BattleJourney.h"

#include "game/data/Server.h"
#include "game/logicServer/WorldLogic.h"
#include "game/model/LockStepManager.h"
#include "game/module/MainGameManager.h"
#include "game/screens/battle/BattleScreen.h"
#include "game/windows/BattleFinishWindow.h"
#include "platform/runtime/Runtime.h"

namespace mq::test {

using namespace game;

namespace {

const battle::PlayerData& ownSide(const battle::WorldState& state)
{
    return state.gameState->requirePlayer(GameSYS::playerId);
}

} // namespace

void BattleJourney::startAsAdministrator()
{
    const Device administrator = local.seed();
    local.makeAdministrator(administrator);
    local.restart();
    startOn(administrator);
}

void BattleJourney::startRatedBattle()
{
    // The battle starts straight from the server's answer, without the menus.
    sendRequest("battle.search", Value::object(), [](const sapi::SAPIResult& answer) {
        MainGameManager::instance()->startBattle(answer.data.value(), BattleType::MATCHMAKING);
    });
    waitForBattle();
}

void BattleJourney::waitForBattle()
{
    waitForScreen(ScreenKind::Battle);
    waitUntilIdle();
    wait(100);
}

const battle::WorldState& BattleJourney::shownState()
{
    return *BattleScreen::instance()->renderInfo->state;
}

Ref<LockStepManager> BattleJourney::lockStep()
{
    return BattleScreen::instance()->server().as<LockStepManager>();
}

void BattleJourney::playCard()
{
    const auto cardId = static_cast<int>(ownSide(shownState()).nextCards.at(0));
    const Shown card = findTexture("cards/" + std::to_string(cardId) + ".png");
    // No picture means no play and no failure; fightToTheEnd simply tries again on its next round.
    if (!card)
        return;
    const BattleScreen& screen = *BattleScreen::instance();
    // Both are one bridge seen from either side: 24 - 6.5 = 17.5 and 38 - 22 = 16.
    const Point bridge = screen.viewPort->isFlipped() ? Point{17.5, 16} : Point{6.5, 22};
    drag(card, screen.commonLayer()->localToGlobal(screen.viewPort->logicToView(bridge.x, bridge.y)));
}

void BattleJourney::playSensibly()
{
    const battle::GameLogic& logic = lockStep()->getWorldLogic()->gameLogic;
    const double time = logic.worldState->timeStamp;
    // The bot is kept between calls and made anew for another player or when the battle clock has
    // gone back.
    if (!_sensible || _sensible->pid() != GameSYS::playerId || time < _sensibleSaw) {
        // One seed for every battle: what varies from run to run is the battle's own.
        _sensible.emplace(GameSYS::playerId, 1);
    }
    _sensibleSaw = time;
    const std::optional<server::Bot::Play> play = _sensible->think(logic);
    if (!play)
        return;
    const Shown card = findTexture("cards/" + std::to_string(play->cardId) + ".png");
    if (!card)
        return;
    const BattleScreen& screen = *BattleScreen::instance();
    drag(card, screen.commonLayer()->localToGlobal(screen.viewPort->logicToView(play->place.x, play->place.y)));
}

Ref<BattleFinishWindow> BattleJourney::fightToTheEnd(bool playsCards)
{
    constexpr double LONGEST_BATTLE = 600'000;
    // Ends with the battle, after ten minutes of battle time, or once a skip no longer moves the
    // clock; the wait for the result window then decides.
    while (!shownState().gameState->gameEnded && shownState().timeStamp < LONGEST_BATTLE) {
        if (playsCards && ownSide(shownState()).mana >= 7)
            playCard();
        const double before = shownState().timeStamp;
        skip(2000);
        if (shownState().timeStamp == before)
            break;
    }
    return waitFor<BattleFinishWindow>();
}

void BattleJourney::skip(int milliseconds, int stall)
{
    // Rounds up to whole stalls: 600 ms at 250 takes three rounds, 750 ms. The stall must be above
    // zero for the loop to end.
    for (int left = milliseconds; left > 0; left -= stall) {
        runtime::advanceVirtualTime(stall);
        wait(1);
    }
}

} // namespace mq::test
