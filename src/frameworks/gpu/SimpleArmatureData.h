#pragma once

#include "platform/gpu/Texture.h"
#include "platform/skeletal/SkeletonData.h"

namespace mq::display {

class ExternalAssetLibrary;

/// One picture of a frame-by-frame animation, shown from `stratTime` until just before `endTime` (milliseconds).
struct SimpleArmatureFrameStuct {
    double x = 0;
    double y = 0;
    Ref<gpu::Texture> imgTexture;
    int duration = 0;
    int displayIndex = 0;
    double stratTime = 0;
    double endTime = 0;
    std::string imgName;
};

/// One frame-by-frame animation.
struct SimpleArmatureStruct {
    std::string name;
    /// Milliseconds.
    int allDuration = 0;
    std::vector<SimpleArmatureFrameStuct> armatureFrameStructs;
    /// Set by createByTimeList() when no span runs backwards, so that no two frames share a time.
    bool hasDisjointSpans = false;

    /// Lays the frames' spans end to end from 0.
    void createByTimeList();
};

/// An armature of one bone and one slot, flattened into plain frame lists for TBSimpleArmature.
class SimpleArmatureData {
public:
    /// An unknown armature has no animations. Throws for one that is not made of matching frames, or that shows a
    /// picture which the library lacks.
    void load(const skeletal::SkeletonData& skeletonData, const std::string& armatureName,
              ExternalAssetLibrary& library);

    const std::string& name() const { return _name; }
    const std::vector<SimpleArmatureStruct>& armatureStructList() const { return _armatureStructList; }

private:
    std::string _name;
    std::vector<SimpleArmatureStruct> _armatureStructList;
};

} // namespace mq::display
