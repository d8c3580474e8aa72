/*
 * Turns skeletal animations into plain lists of timed pictures. For each animation of the named
 * armature, load() has flatten() pair the frames of the first slot timeline with those of the
 * first bone timeline, look up the picture shown and add up its position. createByTimeList() then
 * gives the frames their start and end times, which needs the complete list.
 */
#include "frameworks/gpu/SimpleArmatureData.h"

#include "frameworks/skeletal/ExternalAssetLibrary.h"
#include "platform/core/Error.h"

#include <fmt/format.h>

namespace mq::display {

using namespace skeletal;

namespace {

SimpleArmatureStruct flatten(const ArmatureData& armature, const AnimationData& animation,
                             ExternalAssetLibrary& library)
{
    const auto refusal = [&](std::string_view reason) {
        return Error(fmt::format("can't flatten animation '{}' of '{}': {}", animation.name, armature.name, reason));
    };
    if (animation.slotTimelines.empty() || animation.boneTimelines.empty() || armature.skin.slots.empty())
        throw refusal("it needs a slot timeline and a bone timeline");
    const std::vector<SlotFrame>& slotFrames = animation.slotTimelines.front().frames;
    const BoneTimeline& boneTimeline = animation.boneTimelines.front();
    // Frames are paired by index, so each slot frame needs a bone frame; bone frames beyond the
    // last slot frame are not read.
    if (boneTimeline.frames.size() < slotFrames.size())
        throw refusal("the bone has fewer frames than the slot");

    const std::vector<DisplayData>& displays = armature.skin.slots.front();
    SimpleArmatureStruct flat{animation.name, boneTimeline.duration()};
    for (std::size_t i = 0; i < slotFrames.size(); ++i) {
        const int index = slotFrames[i].displayIndex;
        // The check comes before the cast, which would turn -1 into a huge index.
        if (index < 0 || index >= std::ssize(displays))
            throw refusal(fmt::format("there is no display {}", index));
        const DisplayData& display = displays[static_cast<std::size_t>(index)];
        const BoneFrame& boneFrame = boneTimeline.frames[i];
        // Only the offsets are added, without rotation or scale: a bone at x 10 with a display at
        // x -4 puts the picture at x 6.
        flat.armatureFrameStructs.push_back({.x = boneFrame.global.x + display.transform.x,
                                             .y = boneFrame.global.y + display.transform.y,
                                             .imgTexture = library.createTexture(display.name),
                                             .duration = boneFrame.duration,
                                             .displayIndex = index,
                                             .imgName = display.name});
    }
    flat.createByTimeList();
    return flat;
}

} // namespace

void SimpleArmatureStruct::createByTimeList()
{
    double time = 0;
    hasDisjointSpans = true;
    for (SimpleArmatureFrameStuct& frame : armatureFrameStructs) {
        // Durations of 100, 50 and 80 give the spans 0 to 100, 100 to 150 and 150 to 230. A
        // duration of 0 makes an empty span that holds no time and overlaps nothing, while a
        // negative one moves the next start back into earlier spans and so clears the flag.
        frame.stratTime = time;
        time += frame.duration;
        frame.endTime = time;
        hasDisjointSpans = hasDisjointSpans && frame.duration >= 0;
    }
}

void SimpleArmatureData::load(const SkeletonData& skeletonData, const std::string& armatureName,
                              ExternalAssetLibrary& library)
{
    _name = armatureName;
    _armatureStructList.clear();
    // When flatten() throws, the new name and the animations flattened before the failure stay in
    // place.
    if (const ArmatureData* armature = skeletonData.getArmatureData(armatureName))
        for (const AnimationData& animation : armature->animations)
            _armatureStructList.push_back(flatten(*armature, animation, library));
}

} // namespace mq::display
