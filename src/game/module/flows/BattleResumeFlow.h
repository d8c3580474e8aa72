#pragma once

#include "game/module/flows/BattleStartFlow.h"

namespace mq::game {

/// Takes up the battle that was running at login, simulating what has been missed before it shows the screen.
class BattleResumeFlow final : public BattleStartFlow {
public:
    void start(const Handler<>& callback) override;
    void cleanUp() override;

private:
    void onPreloadingDone() override;
    void onInput(const Value& message);
    void catchUp(double elapsed);
    void onCaughtUp();
};

} // namespace mq::game
