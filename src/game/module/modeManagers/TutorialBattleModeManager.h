#pragma once

#include "game/module/BattleModes.h"
#include "game/module/modeManagers/LiveBattleModeManager.h"

namespace mq::game {

class FirstBattleScript;
class TutorialAI;

/// The mode of the tutorial battles, which the client fights out alone against a bot of its own. The server hears
/// only of a win. The very first battle is introduced by a script, and repeated until it is won.
class TutorialBattleModeManager final : public LiveBattleModeManager, public ITutorialBattleMode {
public:
    /// Throws when the player's next step is no battle.
    void loadState() override;
    void prepare(const Handler<>& callback) override;
    void activate() override;
    void deactivate() override;
    void update(int milliseconds) override;

    /// Stops game time after one more step; the screen goes on.
    void pause();
    void resume();

private:
    void setUpBattle(const Handler<>& callback);
    void limitSteps(int allowedSteps);
    void onBattleEnded();
    void reportWin();
    void showResultSoon(int chestId, bool isLost);
    void onConfirmedBattleResults(bool isLost);

    Value _startState;
    /// There is one for each attempt.
    Ref<TutorialAI> _tutorialAI;
    Ref<FirstBattleScript> _script;
    bool _afterLose = false;
    bool _battleFinished = false;
};

} // namespace mq::game
