#pragma once

#include "game/view/transitions/ScreensAnimation.h"

#include <map>

namespace mq::game {

/// Finds and runs the transition of a pair of screens. game/module/Registrations.cpp fills it.
class ScreensAnimationManager {
public:
    /// As a source, stands for every screen that has no transition of its own to the target.
    static constexpr std::optional<ScreenKind> ANY_SCREEN;

    /// Throws for a pair that is taken.
    static void addAnimation(const Ref<ScreensAnimation>& animation, std::optional<ScreenKind> from, ScreenKind to,
                             bool bothWays = false);
    /// An unregistered pair gets the default slide, or no transition when a screen is missing.
    static void animate(const Ref<BaseScreen>& from, const Ref<BaseScreen>& to, const Handler<>& onDone);

private:
    using Pair = std::pair<std::optional<ScreenKind>, ScreenKind>;

    static Ref<ScreensAnimation> find(const Ref<BaseScreen>& from, ScreenKind to);

    static inline std::map<Pair, Ref<ScreensAnimation>> _animations;
};

} // namespace mq::game
