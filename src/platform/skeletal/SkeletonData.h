#pragma once

#include "platform/core/Geometry.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

/// What an asset library says about its armatures. Lengths are design units, times are milliseconds.
/// docs/asset-format.md tells how the player reads these records.
namespace mq::skeletal {

/// Scales, then turns, then moves.
struct Transform {
    double x = 0;
    double y = 0;
    /// Radians, clockwise. Key frames turn by the plain difference, so 0 to 2π is a full turn.
    double rotation = 0;
    double scaleX = 1;
    double scaleY = 1;

    Matrix toMatrix() const;
    bool operator==(const Transform&) const = default;
};

/// How a key frame leads to the next one.
enum class Easing : std::uint8_t { Hold, Linear, In, Out, InOut };

enum class DisplayKind : std::uint8_t { Image, Armature };

/// One of the things that a slot can show.
struct DisplayData {
    /// A picture of the atlas, or an armature of the same skeleton.
    std::string name;
    DisplayKind kind = DisplayKind::Image;
    /// The point of the untrimmed picture that lies at the transform's origin.
    Point pivot;
    /// Relative to the slot's bone.
    Transform transform;

    /// From the picture's space to the bone's.
    Matrix toMatrix() const { return Matrix::translation(-pivot.x, -pivot.y).then(transform.toMatrix()); }
    bool operator==(const DisplayData&) const = default;
};

/// Bones have no parents: parts that move together are a child armature.
struct BoneData {
    std::string name;
    /// The set-up pose, in the armature's space.
    Transform transform;

    bool operator==(const BoneData&) const = default;
};

struct SlotData {
    std::string name;
    /// The name of the bone that carries the slot.
    std::string parent;
    /// The display of the set-up pose; -1 shows nothing.
    int displayIndex = 0;
    bool additive = false;

    bool operator==(const SlotData&) const = default;
};

struct SkinData {
    /// One display list for each slot of the armature, in slot order.
    std::vector<std::vector<DisplayData>> slots;

    bool operator==(const SkinData&) const = default;
};

struct BoneFrame {
    int duration = 0;
    /// In the armature's space; it replaces the set-up pose.
    Transform global;
    Easing easing = Easing::Hold;

    bool operator==(const BoneFrame&) const = default;
};

struct SlotFrame {
    int duration = 0;
    /// -1 shows nothing.
    int displayIndex = 0;
    double alpha = 1;
    /// Applies to the alpha; the display changes in a step.
    Easing easing = Easing::Hold;

    bool operator==(const SlotFrame&) const = default;
};

/// The key frames of one bone or slot, one after another from time 0. The last one holds.
template <class Frame> struct TimelineData {
    std::string name;
    std::vector<Frame> frames;

    int duration() const
    {
        int sum = 0;
        for (const Frame& frame : frames)
            sum += frame.duration;
        return sum;
    }
    bool operator==(const TimelineData&) const = default;
};

using BoneTimeline = TimelineData<BoneFrame>;
using SlotTimeline = TimelineData<SlotFrame>;

struct FrameEventData {
    int time = 0;
    std::string label;

    bool operator==(const FrameEventData&) const = default;
};

struct AnimationData {
    std::string name;
    int duration = 0;
    /// 0 repeats without end.
    int playTimes = 1;
    /// A bone or slot without a timeline keeps its set-up pose.
    std::vector<BoneTimeline> boneTimelines;
    std::vector<SlotTimeline> slotTimelines;
    /// In order of time.
    std::vector<FrameEventData> events;

    /// These give null when there is none.
    const BoneTimeline* getBoneTimeline(std::string_view boneName) const;
    const SlotTimeline* getSlotTimeline(std::string_view slotName) const;

    bool operator==(const AnimationData&) const = default;
};

struct ArmatureData {
    std::string name;
    std::vector<BoneData> bones;
    /// In drawing order, the lowest first.
    std::vector<SlotData> slots;
    SkinData skin;
    std::vector<AnimationData> animations;

    /// These give null for an unknown name.
    const BoneData* getBoneData(std::string_view boneName) const;
    const SlotData* getSlotData(std::string_view slotName) const;
    const AnimationData* getAnimationData(std::string_view animationName) const;

    bool operator==(const ArmatureData&) const = default;
};

struct SkeletonData {
    std::string name;
    std::vector<ArmatureData> armatures;

    /// Null for an unknown name.
    const ArmatureData* getArmatureData(std::string_view armatureName) const;

    bool operator==(const SkeletonData&) const = default;
};

} // namespace mq::skeletal
