#pragma once

#include "game/view/transitions/ScreensAnimation.h"

namespace mq::game {

/// Slides sideways between two tab screens, and takes the background along.
class MainScreensAnimation final : public ScreensAnimation {
public:
    void start(const Ref<BaseScreen>& from, const Ref<BaseScreen>& to, const Handler<>& onDone) override;

private:
    void complete() override;
};

} // namespace mq::game
