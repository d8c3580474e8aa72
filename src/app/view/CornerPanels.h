#pragma once

#include "app/utils/FrameRateMeter.h"
#include "platform/vector/Sprite.h"
#include "platform/vector/TextField.h"

namespace mq {
class IContentLoader;
}

namespace mq::app {

/// A one-line read-out for developers, in a corner of the stage. It starts hidden and works only while it is shown.
class CornerPanel : public vec::Sprite {
public:
    void show();
    void hide();
    virtual void setLayout(int x, int y, int width, int height);

    std::string text() const { return _field->text(); }

protected:
    void addField(double fieldWidth, const vec::TextFormat& format);
    virtual void startTracking() {}
    virtual void stopTracking() {}

    Ref<vec::TextField> _field;
};

/// The frame rate. It stands on the bottom edge of its area.
class BaseAppFPSPanel final : public CornerPanel {
public:
    void setLayout(int x, int y, int width, int height) override;
    /// Measures over one second, three seconds, or a quarter of one.
    void switchPeriod();

private:
    void init() override;
    void startTracking() override { _meter.start(); }
    void stopTracking() override { _meter.stop(); }

    FrameRateMeter _meter;
};

/// The content loader's running loads and its two queues.
class BaseAppContentLoadPanel final : public CornerPanel {
private:
    void init() override;
    void startTracking() override;
    void stopTracking() override;
    void refresh();

    Ref<IContentLoader> _loader;
};

/// The time since the start. It lies left of its origin.
class BaseAppTimePanel final : public CornerPanel {
private:
    void init() override;
    void startTracking() override;
    void stopTracking() override;
    void onEnterFrame();

    int _frameSkipCount = 0;
};

class BaseAppLogButtonPanel final : public CornerPanel {
private:
    void init() override;
};

} // namespace mq::app
