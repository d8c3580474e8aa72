#pragma once

#include "game/model/BattleType.h"
#include "tests/support/game/Journey.h"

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
    /// Plays whenever the mana is nearly full, or not at all, until the result is shown.
    Ref<game::BattleFinishWindow> fightToTheEnd(bool playsCards = true);
    /// Lets that much time pass in few frames.
    void skip(int milliseconds);
};

} // namespace mq::test
