#pragma once

#include "platform/gpu/Image.h"
#include "platform/gpu/Sprite.h"
#include "platform/runtime/Runtime.h"
#include "tests/game/data/PlayerFixture.h"
#include "tests/support/Input.h"
#include "tests/support/StageFixture.h"

namespace mq::game {

/// A player and a running stage of the design size, so that a pixel is a design unit.
class WidgetFixture : public PlayerFixture {
protected:
    WidgetFixture();

    /// Loads the built interface libraries, fonts and sounds as the game does.
    static void preloadAssets();
    static void runFrames(int count);
    static Point centerOf(const Ref<gpu::DisplayObject>& object) { return object->getBounds(nullptr).center(); }
    /// The visible image of that interface texture somewhere below `top`, if there is one.
    static Ref<gpu::Image> findImage(const Ref<gpu::DisplayObject>& top, const std::string& textureName);
    /// Shows the stage as build/screenshots/NAME.png, over a plain background.
    void photograph(const std::string& name) const;

    Ref<gpu::Sprite> root;
};

} // namespace mq::game
