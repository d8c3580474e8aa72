#pragma once

#include "platform/core/Signal.h"
#include "platform/skeletal/Animation.h"
#include "platform/skeletal/Slot.h"

namespace mq::skeletal {

class Factory;

/// Which of the factory's two generation hooks made an armature and makes those nested in it. Both kinds play alike.
enum class ArmatureKind { Regular, Fast };

/// An animated figure of bones and slots, built by a Factory. It moves only when its owner advances it, and its
/// display does not keep it alive.
///
///     _chest = library->createFastArmature("chest");
///     addChild(_chest->display());
///     _chest->getBone("card").setDisplay(_card);
///     _chest->onComplete.addHandler({this, &Reveal::finish});
///     _chest->animation().gotoAndPlay("up", {.playTimes = 1});
class Armature : public Object {
public:
    /// All three are sent from within advanceTime, once the pose is applied; a handler may do anything to the armature.
    SignalAny<const std::string&, Armature&> onFrameEvent;
    /// At the end of every round, the last included.
    Signal1<Armature&> onLoopComplete;
    /// When the animation has played its times.
    Signal1<Armature&> onComplete;

    explicit Armature(Ref<gpu::Sprite> display);
    Armature(const Armature&) = delete;
    ~Armature() override;

    /// Stops it for good and empties its display, which stays in its parent. Hosted objects are let go, not disposed.
    void dispose();

    const std::string& name() const { return armatureData().name; }
    const ArmatureData& armatureData() const { return *_data; }
    const Ref<gpu::Sprite>& display() const { return _display; }
    Animation& animation() { return _animation; }

    /// Also advances the nested armatures that are shown. Time may go backward.
    void advanceTime(double seconds);
    void resetAnimation() { _animation.reset(); }

    /// These throw for an unknown name.
    Bone& getBone(std::string_view boneName);
    Slot& getSlot(std::string_view slotName);
    /// Null for an unknown name.
    Slot* findSlot(std::string_view slotName);
    std::span<Slot> slots() { return _slots; }

    /// Recolours all that the armature shows; none removes the change.
    void setManualColorTransform(const std::optional<gpu::ColorTransform>& transform);

private:
    friend class Animation;
    friend class Factory;
    friend class Slot;

    /// What poses one slot in the present animation; the timelines are null where the set-up pose holds.
    struct Binding {
        const BoneData* bone;
        const BoneTimeline* boneTimeline = nullptr;
        const SlotTimeline* slotTimeline = nullptr;
    };

    void build(Ref<Factory> factory, Ref<const ArmatureData> data, ArmatureKind kind);
    void bindTimelines(const AnimationData& animation);
    void poseAt(double milliseconds);

    Ref<gpu::Sprite> _display;
    Ref<Factory> _factory;
    Ref<const ArmatureData> _data;
    ArmatureKind _kind = ArmatureKind::Regular;
    std::vector<Bone> _bones;
    std::vector<Slot> _slots;
    std::vector<Binding> _bindings;
    Animation _animation{*this};
};

} // namespace mq::skeletal
