#pragma once

#include "platform/gpu/Sprite.h"
#include "platform/gpu/TextField.h"
#include "platform/gpu/Touch.h"
#include "util/ShowingScope.h"

namespace mq::game {

class BattleScreen;

/// Shows where the pointer is, in all three kinds of units, and a few counters of the state on show.
class DebugPanel final : public gpu::Sprite {
public:
    /// It shows and listens only if the release profile is off at this moment.
    void load(BattleScreen& screen);

private:
    void init() override;
    void onTouch(const gpu::TouchEvent& event);
    std::string describeState() const;

    Weak<BattleScreen> _screen;
    Ref<gpu::TextField> _text;
    /// The screen's touches, while the panel shows.
    ShowingScope _touches;
};

} // namespace mq::game
