/*
 * Puts a black cover with a centred picture over the stage and takes it down when two events have
 * both happened. The timer and the application's initialisation may finish in either order: each
 * sets its flag and calls `removeIfDue`, and the later one does the removal.
 */
#include "root/atMobile/Splash.h"

#include "platform/runtime/Runtime.h"
#include "platform/tween/DelayedCall.h"
#include "platform/vector/Stage.h"
#include "root/view/PackagedPicture.h"

namespace mq::app {

namespace {

constexpr double MIN_SECONDS = 2;
constexpr int BIG_PICTURE_WIDTH = 1280;
constexpr int BIG_PICTURE_HEIGHT = 720;

} // namespace

void Splash::init()
{
    runtime::onUncaughtError().addHandler({this, &Splash::onUncaughtError});
}

void Splash::addSplash()
{
    // After an error the cover must not come up any more.
    if (_onError)
        return;
    vec::Stage& screen = vec::Stage::instance();
    // Both sides must be below the limits: 1000 by 600 gets the small picture, 1280 by 600 the big
    // one.
    const bool isSmall = screen.stageWidth() < BIG_PICTURE_WIDTH && screen.stageHeight() < BIG_PICTURE_HEIGHT;
    const auto picture = loadPackagedPicture(isSmall ? "splash_small.png" : "splash_big.png");

    graphics().beginFill(0x000000);
    graphics().drawRect(0, 0, screen.stageWidth() + 1, screen.stageHeight() + 1);
    graphics().endFill();
    // Measured before the picture joins: one that is larger than the stage is then cropped evenly.
    picture->setX((width() - picture->width()) * 0.5);
    picture->setY((height() - picture->height()) * 0.5);
    addChild(picture);

    // The minimum time counts from here, not from the object's creation.
    tween::delayedCall(MIN_SECONDS, {this, &Splash::onTimeDone});
    screen.addChild(this);
}

void Splash::tryRemoveAfterAppInit()
{
    _preloadAdded = true;
    removeIfDue();
}

void Splash::onTimeDone()
{
    _timeDone = true;
    removeIfDue();
}

void Splash::onUncaughtError()
{
    _onError = true;
    removeFromParent();
}

void Splash::removeIfDue()
{
    // The stage test covers a splash that an error has already removed.
    if (!_timeDone || !_preloadAdded || !stage())
        return;
    runtime::onUncaughtError().removeHandler({this, &Splash::onUncaughtError});
    removeFromParent();
    removeChildren();
}

} // namespace mq::app
