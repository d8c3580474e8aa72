/*
 * Shows a skeletal animation from the menus' library and moves it on by each frame's time. Time
 * reaches the armature only between start() and stop(), so play() picks a clip but does not run it
 * by itself. The chest variant puts its own image on one bone, and that image then follows the
 * bone's animation.
 */
#include "game/screens/battleChoice/AnimatedFigure.h"

#include "frameworks/skeletal/ExternalAssetLibrary.h"
#include "game/GameSYS.h"
#include "game/gfx/ChestPictures.h"
#include "game/gfx/GFXAssets.h"
#include "game/utils/EnterFramer.h"

namespace mq::game {

void AnimatedFigure::init()
{
    _armature = GameSYS::assets->guiAnimations2->createArmature(_armatureName);
    addChild(_armature->display());
    setTouchable(false);
}

void AnimatedFigure::start()
{
    EnterFramer::addEnterFrameUpdate(_running, {this, &AnimatedFigure::advance});
}

void AnimatedFigure::stop()
{
    _running.close();
}

void AnimatedFigure::advance(const EnterFrameEvent& frame)
{
    _armature->advanceTime(frame.seconds());
}

void ChestFigure::init()
{
    AnimatedFigure::init();
    skeletal::Bone& bone = _armature->getBone("Layer 2");
    // Measured before setDisplay() below replaces the bone's own art, whose middle is where each
    // chest picture is centred.
    const Rectangle room = bone.display()->bounds();
    _center = {room.x + room.width / 2, room.y + room.height / 2};
    _picture = create<gpu::Image>();
    bone.setDisplay(_picture);
}

void ChestFigure::setChestAsset(const std::string& chestAsset)
{
    _picture->setTexture(chestTexture(chestAsset));
    // The size has to follow the new texture before the position is worked out from it.
    _picture->readjustSize();
    _picture->setPosition(_center.x - _picture->width() / 2, _center.y - _picture->height() / 2);
    standStill();
}

} // namespace mq::game
