#pragma once

#include "platform/tween/DelayedCall.h"
#include "platform/tween/Timeline.h"

namespace mq::game {

/// Nudges the four cards of a hand one after another, again and again, while the mana is full.
class FullManaWave final : public Object {
public:
    /// `nudge` takes the slot.
    explicit FullManaWave(const Handler<int>& nudge) : _nudge(nudge) {}

    void followMana(double lastMana, double mana);
    void stopWave();

private:
    void init() override;
    void startWave() { _manaFullTween->restart(); }

    const Handler<int> _nudge;
    const Ref<tween::Timeline> _manaFullTween = create<tween::Timeline>();
    tween::DelayedCall _start;
};

} // namespace mq::game
