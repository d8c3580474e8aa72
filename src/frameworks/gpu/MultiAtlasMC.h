#pragma once

#include "platform/core/ReadAhead.h"
#include "platform/gpu/RenderLayer.h"
#include "platform/gpu/Sprite.h"

#include <map>

namespace mq::display {

class ExternalAssetLibrary;
class TBArmature;

/// The animations of several armatures as one looping clip: playing a label shows the armature that owns it.
/// Its owner advances it. Times are milliseconds, except for period() and getStateTotalTime(), which are seconds.
/// An unknown label throws, and so does what needs a playing label when there is none.
class MultiAtlasMC : public gpu::Sprite {
public:
    /// Throws when the library has no such armature, or when one of its labels is taken.
    virtual void add(ExternalAssetLibrary& library, const std::string& armatureName);
    /// Restarts the label at `startTime`; a negative one delays it. The callback comes at the end of each loop.
    virtual void setupPlayback(std::string_view label, double startTime = 0, const Handler<>& onLoopComplete = {});
    virtual void advanceTime(double milliseconds);
    /// Notes the objects that advanceTime() reads, in their order.
    virtual void noteReads(ReadAhead& reads) const { reads.note(this, sizeof(MultiAtlasMC)); }
    /// Takes the clip off the screen: as the end of a playback's loop, a handler that needs no closure of its own.
    void hide() { setVisible(false); }
    /// The start time plus every advance since.
    double elapsedTime() const { return _elapsedTime; }

    /// Drops the armatures. The colour transform and factoryCount() stay.
    virtual void clear();
    void dispose() override;

    virtual void setColorTransform(const std::optional<gpu::ColorTransform>& colorTransform);

    /// The length of the playing label.
    virtual double period() const;
    /// 0 unless the armature that is shown has the label.
    virtual double getAnimDuration(std::string_view label) const;
    virtual bool hasLabel(std::string_view label) const { return _armatureByLabel.contains(label); }
    /// Of a label that the first armature is playing.
    virtual double getStateTotalTime(std::string_view label) const;

    /// The skeletal clip is never drawn through a layer.
    virtual gpu::RenderLayer* renderLayer() const { return nullptr; }
    virtual void setRenderLayer(const Ref<gpu::RenderLayer>&) {}

    /// How many skeletal armatures have ever been added.
    int factoryCount() const { return _factoryCount; }

protected:
    void reportLoop();

    Handler<> _onAnimationLoopComplete;
    double _elapsedTime = 0;

private:
    void show(const Ref<TBArmature>& armature);
    void hideCurrent();

    std::vector<Ref<TBArmature>> _armatures;
    std::map<std::string, Ref<TBArmature>, std::less<>> _armatureByLabel;
    Ref<TBArmature> _currentArmature;
    std::optional<gpu::ColorTransform> _colorTransform;
    int _factoryCount = 0;
};

} // namespace mq::display
