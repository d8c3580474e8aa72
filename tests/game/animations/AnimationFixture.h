/*
 * Gives the animation tests their lookups into the battle on screen: from a logic unit to the
 * animation that draws it, from a logic place to its view point, and from a layer to its visible
 * children. Lookups by unit or place go through BattleScreen::instance(), so the screen must exist
 * by then. runUntil moves a battle on until a condition holds.
 */
#pragma once

#include "game/screens/battle/animations/BaseUnitAnimation.h"
#include "game/screens/battle/views/FieldView.h"
#include "game/screens/battle/views/UnitView.h"
#include "tests/game/battleView/BattleViewFixture.h"

namespace mq::game {

class AnimationFixture : public BattleViewFixture {
protected:
    using Shown = std::vector<Ref<gpu::DisplayObject>>;

    static RenderInfo& info() { return *BattleScreen::instance()->renderInfo; }
    static Point toView(const battle::Dot& place) { return info().viewPort->dotToPoint(place); }

    template <class T = BaseUnitAnimation> static Ref<T> animationOf(const Ref<battle::Unit>& unit)
    {
        return BattleScreen::instance()->field()->getUnitView(*unit)->animation().as<T>();
    }

    static Shown shownIn(const Ref<gpu::Sprite>& layer)
    {
        // The filter works on a copy of the list, so the layer keeps its hidden children.
        Shown shown = layer->children();
        std::erase_if(shown, [](const Ref<gpu::DisplayObject>& child) { return !child->visible(); });
        return shown;
    }

    /// The objects in all of the field's layers, hidden ones included.
    static int objectsOnField()
    {
        int count = 0;
        for (const Ref<gpu::DisplayObject>& layer : BattleScreen::instance()->field()->children())
            count += layer.as<gpu::Sprite>()->numChildren();
        return count;
    }

    /// Gives the milliseconds that it took.
    template <class Condition> static int runUntil(test::ShownBattle& shown, Condition isReached)
    {
        constexpr int STEP = 10;
        int time = 0;
        // The condition is tested before each step, so one that already holds gives 0. One still
        // unmet at 15010 throws.
        for (; !isReached(); time += STEP) {
            if (time > 15000)
                throw Error("It never happened");
            shown.runFor(STEP);
        }
        return time;
    }
};

MATCHER_P(IsNear, point, "is near " + testing::PrintToString(point))
{
    return (arg - point).length() < 1;
}

} // namespace mq::game
