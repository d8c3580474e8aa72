#pragma once

#include "platform/vector/Shape.h"
#include "platform/vector/Sprite.h"
#include "platform/vector/TextField.h"
#include "root/view/RootSkin.h"

namespace mq::app {

/// A plain ground with a hairline around it.
class RootBGView final : public vec::Shape {
public:
    explicit RootBGView(RootSkin skin) : _skin(skin) {}

    void resize(int width, int height);

private:
    RootSkin _skin;
};

/// A progress bar with a status line above it.
class RootProgressBarView final : public vec::Sprite {
public:
    static constexpr int BASE_WIDTH = 200;
    static constexpr int BASE_HEIGHT = 12;
    static constexpr int FILLER_MARGIN = 2;

    explicit RootProgressBarView(std::uint32_t color) : _color(color) {}

    void setProgressRatio(double ratio);
    void setMessage(const std::string& text) { _message->setText(text); }

private:
    void init() override;

    std::uint32_t _color;
    Ref<vec::TextField> _message;
};

/// The launcher's log, as it was when the panel opened.
class RootLogView final : public vec::TextField {
public:
    explicit RootLogView(std::vector<std::string> lines) : _lines(std::move(lines)) {}

    void resize(int width, int height);

private:
    void init() override;

    std::vector<std::string> _lines;
};

/// All that the launcher shows of itself until the application takes over.
class RootView final : public vec::Sprite {
public:
    explicit RootView(RootSkin skin) : _skin(skin) {}

    void resize(int width, int height);
    void setProgressRatio(double ratio) { _progressBar->setProgressRatio(ratio); }
    void setStatusMessage(const std::string& text) { _progressBar->setMessage(text); }
    void toggleLog(const std::vector<std::string>& lines);

private:
    void init() override;

    RootSkin _skin;
    Ref<RootBGView> _background;
    Ref<RootProgressBarView> _progressBar;
    Ref<RootLogView> _log;
    int _baseWidth = 0;
    int _baseHeight = 0;
};

} // namespace mq::app
