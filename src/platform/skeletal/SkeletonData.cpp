/*
 * Turns a transform into a matrix and looks up records by name. Each lookup is a linear scan of
 * the owning vector, so it gives the first of equal names, and the pointer lasts only while that
 * vector is left unchanged.
 */
#include "platform/skeletal/SkeletonData.h"

#include <algorithm>
#include <cmath>

namespace mq::skeletal {

namespace {

template <class Record> const Record* findNamed(const std::vector<Record>& records, std::string_view name)
{
    const auto found = std::ranges::find(records, name, &Record::name);
    return found == records.end() ? nullptr : &*found;
}

} // namespace

Matrix Transform::toMatrix() const
{
    // Keeps the cross terms at plain 0, where the products below would give -0 for a positive
    // scaleY.
    if (rotation == 0)
        return {scaleX, 0, 0, scaleY, x, y};
    const double cos = std::cos(rotation);
    const double sin = std::sin(rotation);
    // With scaleX 2, scaleY 1 and a quarter turn this is about {0, 2, -1, 0, x, y}.
    return {scaleX * cos, scaleX * sin, -scaleY * sin, scaleY * cos, x, y};
}

const BoneTimeline* AnimationData::getBoneTimeline(std::string_view boneName) const
{
    return findNamed(boneTimelines, boneName);
}

const SlotTimeline* AnimationData::getSlotTimeline(std::string_view slotName) const
{
    return findNamed(slotTimelines, slotName);
}

const BoneData* ArmatureData::getBoneData(std::string_view boneName) const
{
    return findNamed(bones, boneName);
}

const SlotData* ArmatureData::getSlotData(std::string_view slotName) const
{
    return findNamed(slots, slotName);
}

const AnimationData* ArmatureData::getAnimationData(std::string_view animationName) const
{
    return findNamed(animations, animationName);
}

const ArmatureData* SkeletonData::getArmatureData(std::string_view armatureName) const
{
    return findNamed(armatures, armatureName);
}

} // namespace mq::skeletal
