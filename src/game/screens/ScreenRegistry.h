#pragma once

#include "game/screens/IScreenView.h"

#include <map>

namespace mq::game {

/// How screens and the bottom menu's badges are made, by kind. game/module/Registrations.cpp fills it.
class ScreenRegistry {
public:
    /// The first registration of a kind holds, so a test can put a screen of its own in before the game starts.
    template <class Screen> static void add(ScreenKind kind)
    {
        _screens.try_emplace(kind, []() -> Ref<IScreenView> { return create<Screen>(); });
    }

    /// A badge is a display object that keeps itself up to date from its creation on.
    template <class Badge> static void addBadge(ScreenKind tab)
    {
        _badges[tab] = []() -> Ref<gpu::DisplayObject> { return create<Badge>(); };
    }

    /// A kind that nobody registered gives nothing, and a warning in the log.
    static Ref<IScreenView> createScreen(ScreenKind kind);
    /// Nothing for a tab without one.
    static Ref<gpu::DisplayObject> createBadge(ScreenKind tab);

private:
    static inline std::map<ScreenKind, Ref<IScreenView> (*)()> _screens;
    static inline std::map<ScreenKind, Ref<gpu::DisplayObject> (*)()> _badges;
};

} // namespace mq::game
