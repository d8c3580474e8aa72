#pragma once

#include "game/GameSYS.h"
#include "game/logicServer/commands/Commands.h"
#include "game/model/IBattleInput.h"
#include "game/screens/battle/hud/BattleUI.h"
#include "game/screens/battle/hud/hand/BattleCardsPanel.h"
#include "tests/game/battleView/BattleViewFixture.h"
#include "tests/support/game/OnScreen.h"

namespace mq::game {

/// A battle with real mana on the battle screen. What the HUD sends waits until the test echoes it.
class HudFixture : public BattleViewFixture {
protected:
    static constexpr int SPELL = 39;
    static constexpr int STORM = 42;
    /// Copies the opponent's last card.
    static constexpr int ECHO = 56;
    /// Long enough for a command to take effect, and for a new card to land after that.
    static constexpr int SETTLE = 1400;

    struct Input final : IBattleInput {
        battle::CommandList sent;

        void pushInput(const Ref<battle::BaseCommand>& command, const Handler<>&) override { sent.push_back(command); }
        bool hasTrouble() const override { return false; }
    };

    /// Both players hold a guard, archers, a gun and a spell, unless `hand` names others; the flyers come next.
    void start(test::BattleSetup setup = {}, const std::vector<double>& hand = {GUARD, ARCHER, GUN, SPELL})
    {
        setup.deck = {GUARD, ARCHER, FLYER, 13, GUN, SPELL, STORM, ECHO};
        shown.reset();
        shown.emplace(setup);
        shown->screen->setInput(input);
        shown->runFor(100);
        shown->game().unlimitedMana = false;
        for (const Ref<battle::PlayerData>& player : shown->game().players) {
            player->nextCards = hand;
            player->nextCards.push_back(FLYER);
            player->mana = 5;
        }
        shown->screen->reset();
        runFor(32);
    }

    void runFor(int milliseconds) { shown->runFor(milliseconds); }

    /// Hands the battle what the HUD has sent, as the server would.
    void echo()
    {
        for (const Ref<battle::BaseCommand>& command : std::exchange(input->sent, {}))
            shown->send(GameSYS::playerId, *command);
    }

    /// A command that comes too late.
    void rollBack()
    {
        const Ref<battle::GameState> before = shown->screen->renderInfo->gameState;
        battle::TraceCommand late;
        shown->send("b", late, 700);
        runFor(64);
        ASSERT_NE(shown->screen->renderInfo->gameState, before);
    }

    void tap(Point pixel)
    {
        test::tap(pixel);
        runFor(32);
    }

    static Point centerOf(const test::Shown& object)
    {
        const Rectangle box = test::shownBounds(object);
        return {box.x + box.width / 2, box.y + box.height / 2};
    }

    battle::PlayerData& me() const { return shown->game().requirePlayer(GameSYS::playerId); }
    static const Ref<BattleUI>& hud() { return BattleScreen::instance()->battleUI(); }
    static const Ref<BattleCardsPanel>& hand() { return hud()->cardsPanel(); }

    const Ref<Input> input = create<Input>();
    std::optional<test::ShownBattle> shown;
};

} // namespace mq::game
