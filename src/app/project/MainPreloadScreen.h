#pragma once

#include "app/screen/BasePreloadScreen.h"
#include "platform/core/Numbers.h"
#include "platform/vector/Bitmap.h"
#include "platform/vector/Shape.h"

namespace mq::app {

/// A picture that covers the stage, and a bar whose fill is revealed from the left.
class MainPreloadScreen : public BasePreloadScreen {
public:
    /// Of the bar, relative to the background.
    static constexpr double SCALE = 0.7;

    void setLayout(int x, int y, int width, int height) override;
    void initialize() override;
    void updateLoadingProgress(double ratio) override;
    void cleanup() override;

    /// The revealed width of the fill, in pixels.
    double visualProgress() const { return _visualProgress; }

protected:
    void init() override;

    /// Downloads may count into the bar besides the loading chain, which weighs 1.
    virtual double getDownloadProgress() const { return 0; }
    virtual double getDownloadMaxProgress() const { return 0; }

private:
    void checkProgress();

    Ref<vec::Bitmap> _back;
    Ref<vec::Bitmap> _pbBack;
    Ref<vec::Bitmap> _pb;
    Ref<vec::Shape> _mask;
    Ref<vec::Sprite> _progress;
    /// Marks the end of the fill.
    Ref<vec::Bitmap> _bound;
    /// Only under a launch configuration that switches something.
    Ref<vec::Bitmap> _debugMode;
    double _lastProgressRatio = 0;
    double _visualProgress = 0;
};

} // namespace mq::app
