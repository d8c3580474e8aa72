/*
 * Owns the clips and delayed calls of an effect and advances the clips on every frame tick. A clip
 * is added hidden, shown by play(), and stays in the list until removeClip() disposes of it. The
 * frame updates are closed when the last clip goes.
 */
#include "game/screens/battle/animations/boss/BossEffect.h"

#include "frameworks/skeletal/ExternalAssetLibrary.h"
#include "game/screens/battle/AssetsByUnit.h"
#include "util/RandomUtil.h"

namespace mq::game {

void BossEffect::clear()
{
    // Cancelled first, so that no delayed call can act on the clips removed next.
    cancelCalls();
    // removeClip() erases from the list, so the loop takes the last entry each time instead of
    // iterating.
    while (!_clips.empty())
        removeClip(*_clips.back());
}

BossEffect::Clip BossEffect::addClip(const std::string& armatureName, gpu::Sprite& layer)
{
    const Clip clip = AssetsByUnit::getAsset("pve test asset")->createFastArmature(armatureName);
    layer.addChild(clip->display())->setVisible(false);
    _clips.push_back(clip);
    EnterFramer::addEnterFrameUpdate(_playing, {this, &BossEffect::onFrame});
    return clip;
}

void BossEffect::removeClip(skeletal::Armature& clip)
{
    clip.display()->removeFromParent();
    clip.dispose();
    // The temporary Ref keeps the clip alive while its entry is erased.
    std::erase(_clips, Ref(&clip));
    if (_clips.empty())
        _playing.close();
}

void BossEffect::play(const Clip& clip, std::string_view label, const Handler<skeletal::Armature&>& onComplete)
{
    clip->display()->setVisible(true);
    clip->animation().gotoAndPlay(label, {.playTimes = 1});
    // A clip is played again and again, and only its latest play's completion is wanted.
    clip->onComplete.removeAllHandlers();
    if (onComplete)
        clip->onComplete.addHandler(onComplete);
}

void BossEffect::callWithin(double seconds, const Handler<>& handler)
{
    // Calls that have run are dropped here, or the list would grow until the next cancelCalls().
    std::erase_if(_pendingCalls, [](const tween::DelayedCall& call) { return !call.isPending(); });
    _pendingCalls.push_back(tween::delayedCall(RandomUtil::getUnseededRandom() * seconds, handler));
}

void BossEffect::cancelCalls()
{
    for (tween::DelayedCall& call : std::exchange(_pendingCalls, {}))
        call.kill();
}

void BossEffect::onFrame(const EnterFrameEvent& frame)
{
    // Advancing may complete a clip and run removeClip(), which changes the list; the copy keeps
    // the iteration valid and the clip alive until its advance returns.
    for (const Clip& clip : std::vector(_clips)) {
        if (clip->animation().isPlaying())
            clip->advanceTime(frame.seconds());
    }
}

} // namespace mq::game
