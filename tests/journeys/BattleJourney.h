#pragma once

#include "game/model/BattleType.h"
#include "localserver/battle/Bot.h"
#include "tests/support/game/Journey.h"

#include <optional>

namespace mq::battle {
struct WorldState;
}

namespace mq::game {
class BattleFinishWindow;
class LockStepManager;
} // namespace mq::game

namespace mq::test {

/// A journey that gets into battles and fights them by touch.
class BattleJourney : public Journey {
protected:
    using Journey::Journey;

    void startAsAdministrator();
    /// These return when the battle is on screen and running.
    void startRatedBattle();
    void waitForBattle();

    static const battle::WorldState& shownState();
    static Ref<game::LockStepManager> lockStep();
    Ref<server::Battle> serversBattle() const { return local->battles.latestOf(account().uid); }

    /// Drags the first card of the hand to the left bridge.
    void playCard();
    /// Plays as the arena's bot would in the player's place, by touch: answers attacks, and pushes when the mana has
    /// saved up. To be called about once a second of battle.
    void playSensibly();
    /// Plays whenever the mana is nearly full, or not at all, until the result is shown.
    Ref<game::BattleFinishWindow> fightToTheEnd(bool playsCards = true);
    /// Lets that much time pass in few frames, one for every `stall` milliseconds.
    void skip(int milliseconds, int stall = 250);

private:
    std::optional<server::Bot> _sensible;
    /// The battle time that it last saw: an earlier one is a new battle.
    double _sensibleSaw = 0;
};

} // namespace mq::test
