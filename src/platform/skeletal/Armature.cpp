/*
 * Builds an armature's bones and slots from its data and poses them for a given time. build()
 * fills a list of bindings parallel to the slots; bindTimelines() points them at an animation's
 * timelines, and poseAt() samples those and hands each slot its matrix, display and alpha.
 * advanceTime() runs the armature's own animation, which calls back into poseAt(), and then passes
 * the time on to the slots.
 */
#include "platform/skeletal/Armature.h"

#include "platform/skeletal/Factory.h"
#include "platform/skeletal/WorldClock.h"

#include <algorithm>
#include <cmath>

namespace mq::skeletal {

namespace {

// Bends a progress from 0 to 1. Hold stays on the earlier key frame until the next begins; InOut
// turns 0.25 into 0.125 and 0.75 into 0.875.
double ease(Easing easing, double progress)
{
    switch (easing) {
    case Easing::Hold:
        return 0;
    case Easing::Linear:
        break;
    case Easing::In:
        return progress * progress;
    case Easing::Out:
        return progress * (2 - progress);
    case Easing::InOut:
        return progress < 0.5 ? 2 * progress * progress : 1 - 2 * (1 - progress) * (1 - progress);
    }
    return progress;
}

/// The key frame that covers a time, the one that it leads to, and the share of the way between them.
template <class Frame> struct Sample {
    // References into the timeline, so a sample must not outlive it.
    const Frame& from;
    const Frame& to;
    double share;
};

// Walks the key frames, taking off each duration that has passed. With frames of 100 and 200 ms
// before a last one, time 150 is 50 into the second, a linear share of 0.25. The timeline must
// have at least one frame.
template <class Frame> Sample<Frame> sampleAt(const TimelineData<Frame>& timeline, double time)
{
    const std::vector<Frame>& frames = timeline.frames;
    for (std::size_t i = 0; i + 1 < frames.size(); ++i) {
        // A frame without duration is never chosen for a time of 0 or more, which also keeps the
        // division from meeting a zero.
        if (time < frames[i].duration)
            return {frames[i], frames[i + 1], ease(frames[i].easing, time / frames[i].duration)};
        time -= frames[i].duration;
    }
    // The last frame holds from its start on, whatever its duration says.
    return {frames.back(), frames.back(), 0};
}

Transform transformAt(const BoneTimeline& timeline, double time)
{
    const Sample<BoneFrame> sample = sampleAt(timeline, time);
    const auto blend = [&](double Transform::* field) {
        return std::lerp(sample.from.global.*field, sample.to.global.*field, sample.share);
    };
    return {blend(&Transform::x), blend(&Transform::y), blend(&Transform::rotation), blend(&Transform::scaleX),
            blend(&Transform::scaleY)};
}

} // namespace

Armature::Armature(Ref<gpu::Sprite> display) : _display(std::move(display)) {}

Armature::~Armature()
{
    // Also reached after dispose(), so removing an armature that has already left the clock has to
    // be harmless.
    WorldClock::clock().remove(*this);
}

void Armature::build(Ref<Factory> factory, Ref<const ArmatureData> data, ArmatureKind kind)
{
    _factory = std::move(factory);
    _data = std::move(data);
    _kind = kind;
    _display->setName(name());

    // All bones come first, because the slots look up their parents by name and getBone() throws
    // for a missing one.
    for (const BoneData& bone : _data->bones)
        _bones.emplace_back(bone);
    // Reserved, because the bones point at the slots.
    _slots.reserve(_data->slots.size());
    // The index ties together the slot data, the skin's slots, the slots and the bindings, so all
    // four must keep the same order.
    for (std::size_t i = 0; i < _data->slots.size(); ++i) {
        Bone& bone = getBone(_data->slots[i].parent);
        bone._slots.push_back(&_slots.emplace_back(*this, _data->slots[i], _data->skin.slots[i]));
        _bindings.push_back({&bone._data});
    }
    // Nothing is bound yet, so this gives the bones' own transforms and the slots' default
    // displays.
    poseAt(0);
}

void Armature::dispose()
{
    WorldClock::clock().remove(*this);
    _animation.stop();
    // Dropping the state also ends a sendEvents() that is under way, when a handler is what
    // disposes the armature.
    _animation._state.reset();
    onFrameEvent.removeAllHandlers();
    onLoopComplete.removeAllHandlers();
    onComplete.removeAllHandlers();
    for (Slot& slot : _slots)
        slot.dispose();
    _display->removeChildren();
    _display->dispose();
}

void Armature::advanceTime(double seconds)
{
    // A NaN added to the playhead would stay there for good.
    if (!std::isfinite(seconds))
        return;
    // A handler may release the last outside reference, and the slots are still needed after the
    // animation's step.
    const Ref<Armature> self(this);
    _animation.advanceTime(seconds);
    // Slots get the time even when this armature's own animation is stopped.
    for (Slot& slot : _slots)
        slot.advanceChild(seconds);
}

Bone& Armature::getBone(std::string_view boneName)
{
    const auto found = std::ranges::find(_bones, boneName, &Bone::name);
    if (found == _bones.end())
        throw Error("armature '" + name() + "' has no bone '" + std::string(boneName) + "'");
    return *found;
}

Slot& Armature::getSlot(std::string_view slotName)
{
    Slot* slot = findSlot(slotName);
    if (!slot)
        throw Error("armature '" + name() + "' has no slot '" + std::string(slotName) + "'");
    return *slot;
}

Slot* Armature::findSlot(std::string_view slotName)
{
    const auto found = std::ranges::find(_slots, slotName, &Slot::name);
    return found == _slots.end() ? nullptr : &*found;
}

void Armature::setManualColorTransform(const std::optional<gpu::ColorTransform>& transform)
{
    _display->setFilter(transform ? std::optional(gpu::ColorMatrix::fromTransform(*transform)) : std::nullopt);
}

void Armature::bindTimelines(const AnimationData& animation)
{
    // Names are looked up once per start, so that posing needs just the index. Every binding is
    // overwritten, and nothing of the previous animation remains.
    for (std::size_t i = 0; i < _slots.size(); ++i) {
        _bindings[i].boneTimeline = animation.getBoneTimeline(_bindings[i].bone->name);
        _bindings[i].slotTimeline = animation.getSlotTimeline(_slots[i].name());
    }
}

void Armature::poseAt(double milliseconds)
{
    for (std::size_t i = 0; i < _slots.size(); ++i) {
        const auto& [bone, boneTimeline, slotTimeline] = _bindings[i];
        // The key frames hold global transforms, so no parent's matrix is multiplied in.
        const Matrix matrix = (boneTimeline ? transformAt(*boneTimeline, milliseconds) : bone->transform).toMatrix();
        if (slotTimeline) {
            const auto [from, to, share] = sampleAt(*slotTimeline, milliseconds);
            // The display switches at the key frame, while alpha blends: from 1 to 0 at a share of
            // 0.25 it is 0.75.
            _slots[i].pose(matrix, from.displayIndex, std::lerp(from.alpha, to.alpha, share));
        } else {
            _slots[i].pose(matrix, _data->slots[i].displayIndex, 1);
        }
    }
}

} // namespace mq::skeletal
