#pragma once

#include "frameworks/skeletal/TBArmature.h"
#include "game/screens/battle/RenderInfo.h"
#include "game/utils/EnterFramer.h"
#include "platform/tween/DelayedCall.h"
#include "util/ShowingScope.h"

namespace mq::game {

/// The look of a boss's ability over the whole arena. It reads the shown state, but plays in real time, also while a
/// replay is paused or runs fast.
class BossEffect : public Object {
public:
    BossEffect(Ref<gpu::Sprite> layer, Ref<RenderInfo> renderInfo)
        : _layer(std::move(layer)), _renderInfo(std::move(renderInfo))
    {
    }

    virtual void update(const battle::GameState& state) = 0;
    /// Leaves nothing behind for the next battle.
    virtual void clear();

protected:
    using Clip = Ref<display::TBFastArmature>;

    /// Hidden until it is played. The effect advances it until it is removed.
    Clip addClip(const std::string& armatureName, gpu::Sprite& layer);
    void removeClip(skeletal::Armature& clip);
    /// Shows the clip and plays the label once.
    static void play(const Clip& clip, std::string_view label = "0",
                     const Handler<skeletal::Armature&>& onComplete = {});
    void playAndRemove(const Clip& clip) { play(clip, "0", {this, &BossEffect::removeClip}); }

    /// Makes the call at a random moment, unless it is cancelled.
    void callWithin(double seconds, const Handler<>& handler);
    void cancelCalls();

    Point toView(const battle::Dot& place) const { return _renderInfo->viewPort->dotToPoint(place); }

    const Ref<gpu::Sprite> _layer;
    const Ref<RenderInfo> _renderInfo;

private:
    void onFrame(const EnterFrameEvent& frame);

    std::vector<Clip> _clips;
    std::vector<tween::DelayedCall> _pendingCalls;
    /// While there are clips.
    ShowingScope _playing;
};

} // namespace mq::game
