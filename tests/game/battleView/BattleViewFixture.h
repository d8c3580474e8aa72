#pragma once

#include "tests/support/StageFixture.h"
#include "tests/support/game/ShownBattle.h"

namespace mq::game {

/// The game's root view with the real art, ready for a test::ShownBattle.
class BattleViewFixture : public testing::Test, public Object {
protected:
    /// Unit kinds, and their cards.
    static constexpr int GUARD = 5;
    static constexpr int ARCHER = 6;
    static constexpr int FLYER = 10;
    static constexpr int GUN = 33;
    static constexpr int MORTAR = 38;

    BattleViewFixture() { test::setUpGameView(); }

    /// All descendants of that class, in drawing order.
    template <class T> static std::vector<Ref<T>> all(const Ref<gpu::DisplayObject>& top)
    {
        std::vector<Ref<T>> found;
        if (const Ref<T> match = top.as<T>())
            found.push_back(match);
        if (const auto container = top.as<gpu::DisplayObjectContainer>()) {
            for (const Ref<gpu::DisplayObject>& child : container->children())
                std::ranges::copy(all<T>(child), std::back_inserter(found));
        }
        return found;
    }

    /// The window's pixel over a place on the field.
    static Point pixelAt(const battle::Dot& place)
    {
        const Ref<BattleScreen>& screen = BattleScreen::instance();
        return screen->commonLayer()->localToGlobal(screen->viewPort->dotToPoint(place));
    }
};

} // namespace mq::game
