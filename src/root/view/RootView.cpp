/*
 * Draws the launcher's screen: a bordered ground, a centred progress bar with its status line, and
 * a log panel on demand. RootView creates the first two in init and passes sizes, progress and
 * messages on to them. It keeps the last size it was given, because the log panel is created later
 * and needs that size when it opens.
 */
#include "root/view/RootView.h"

#include "platform/core/Numbers.h"
#include "platform/core/Text.h"
#include "platform/vector/Stage.h"
#include "root/view/PlainLabel.h"

namespace mq::app {

namespace {

constexpr const char* FONT = "_sans";
constexpr double FONT_SIZE = 12;
constexpr std::uint32_t LOG_TEXT_COLOR = 0xC0C0C0;
constexpr std::uint32_t LOG_BACKGROUND_COLOR = 0x404040;

} // namespace

void RootBGView::resize(int width, int height)
{
    graphics().clear();
    graphics().lineStyle(0, _skin.fgColor);
    graphics().beginFill(_skin.bgColor);
    // One less than the size, so that the line along the right and bottom edges stays inside the
    // view.
    graphics().drawRect(0, 0, width - 1, height - 1);
    graphics().endFill();
}

void RootProgressBarView::init()
{
    _message = createPlainLabel({.font = FONT, .size = FONT_SIZE, .color = _color});
    _message->setText(" ");
    _message->setX(-vec::TextField::GUTTER);
    // The height is read after the text is set, since the field grows to its text.
    _message->setY(-_message->height());
    addChild(_message);
    setProgressRatio(0);
}

void RootProgressBarView::setProgressRatio(double ratio)
{
    graphics().clear();
    graphics().lineStyle(0, _color);
    graphics().drawRect(0, 0, BASE_WIDTH - 1, BASE_HEIGHT - 1);

    // The full width is 200 - 4 - 1 = 195, so a ratio of 0.5 gives 97. At 0 only the frame is
    // left.
    const int fillerWidth = trunc32((BASE_WIDTH - 2 * FILLER_MARGIN - 1) * ratio);
    if (fillerWidth <= 0)
        return;
    graphics().beginFill(_color);
    graphics().drawRect(FILLER_MARGIN, FILLER_MARGIN, fillerWidth, BASE_HEIGHT - 2 * FILLER_MARGIN - 1);
    graphics().endFill();
}

void RootLogView::init()
{
    setDefaultTextFormat({.font = FONT, .size = FONT_SIZE, .color = LOG_TEXT_COLOR});
    setMultiline(true);
    setWordWrap(true);
    setBackground(true);
    setBackgroundColor(LOG_BACKGROUND_COLOR);
    setText(join(_lines, "\n"));
}

void RootLogView::resize(int width, int height)
{
    setWidth(width);
    setHeight(height);
}

void RootView::init()
{
    _background = create<RootBGView>(_skin);
    _progressBar = create<RootProgressBarView>(_skin.fgColor);
    addChild(_background);
    addChild(_progressBar);
}

void RootView::resize(int width, int height)
{
    _baseWidth = width;
    _baseHeight = height;
    _background->resize(width, height);
    _progressBar->setX(trunc32(0.5 * (width - RootProgressBarView::BASE_WIDTH)));
    _progressBar->setY(trunc32(0.5 * (height - RootProgressBarView::BASE_HEIGHT)));
    if (_log)
        _log->resize(width, height);
}

void RootView::toggleLog(const std::vector<std::string>& lines)
{
    if (_log) {
        // Clears _log as well, so that resize passes over the closed panel and the next toggle
        // opens a new one.
        removeChild(std::exchange(_log, nullptr));
        return;
    }
    _log = create<RootLogView>(lines);
    addChild(_log);
    _log->resize(_baseWidth, _baseHeight);
    vec::Stage::instance().setFocus(_log);
}

} // namespace mq::app
