#pragma once

#include "platform/core/Signal.h"
#include "util/DataProxy.h"

namespace mq::game {

/// How far the player has come in the tutorial.
class PlayerTutorialData {
public:
    void load(const DataProxy& game);

    /// 0 when the tutorial is done or switched off.
    int nextStep() const;
    /// Completes the next step, if there is one.
    void setLastCompleteStep();

    int allBattlesCount() const;
    int winBattlesCount() const;

    Signal onNextTutorialStepComplete;

private:
    void findNextStep();

    int _lastCompleteStep = 0;
    int _nextStep = 0;
};

} // namespace mq::game
