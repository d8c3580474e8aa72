#pragma once

#include "game/model/LockStepManager.h"
#include "game/screens/battle/BattleScreen.h"

namespace mq::test {

/// Loads the game's data and its built art from disk, and makes a player and the root view: all that the battle screen
/// needs, without a server. Time must be virtual.
void setUpGameView();

struct BattleSetup {
    /// Both players hold these cards.
    std::vector<int> deck{5, 6, 10, 13, 33, 39, 42, 44};
    int arenaId = 1;
    /// "a" is the first player, and "b" the second, who sees the field turned.
    std::string viewer = "a";
    bool isReplay = false;
    /// Those of "b", in the form of a boss's library record.
    Value bossAbilities = Value::array();
};

/// A battle of "a" against "b" with unlimited mana, shown on the battle screen as a battle mode would show it.
class ShownBattle {
public:
    explicit ShownBattle(const BattleSetup& setup = {});
    ShownBattle(const ShownBattle&) = delete;
    ~ShownBattle();

    /// Runs frames, and shows the battle's state in each.
    void runFor(int milliseconds);
    /// Shows the present state again.
    void show();

    /// Plays a card of the hand by a command; one that is later than the command buffer rolls the battle back.
    void play(const std::string& player, int cardId, const battle::Dot& place, int lateBy = 0);
    /// The same for any command.
    void send(const std::string& player, battle::BaseCommand& command, int lateBy = 0);
    /// Puts a unit straight into the present state, ready to act. A rollback loses it.
    Ref<battle::Unit> put(int kind, const std::string& owner, const battle::Dot& place);

    battle::GameLogic& logic() const { return server->getWorldLogic()->gameLogic; }
    battle::GameState& game() const { return *server->getWorldLogic()->state->gameState; }

    const Ref<game::LockStepManager> server = create<game::LockStepManager>(false);
    const Ref<game::BattleScreen> screen = game::BattleScreen::instance();

private:
    int _time = 0;
    int _commandCount = 0;
};

} // namespace mq::test
