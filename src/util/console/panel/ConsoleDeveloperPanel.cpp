/*
 * Puts the input line, the output and two draggable sides together, standing upwards from the
 * panel's origin with the input line on top. While the panel is shown, a frame handler moves fresh
 * output from the processor into the history list and turns pointer movement into height changes.
 * Size changes end in layOutParts, which redraws from the stored width and height.
 */
#include "util/console/panel/ConsoleDeveloperPanel.h"

#include "platform/runtime/Runtime.h"
#include "platform/vector/Stage.h"
#include "util/console/ConsoleImplementator.h"

namespace mq {

namespace {

constexpr int LEFT_INDENT = 50;
constexpr int RIGHT_INDENT = 50;
constexpr std::uint32_t BACKGROUND_INDENTS_COLOR = 0x000000;
constexpr double BACKGROUND_INDENTS_ALPHA = 0.7;
constexpr double DEFAULT_WIDTH = 640;
constexpr double DEFAULT_HEIGHT = 180;
// Room for the input line and an equal strip of output, 34 in all.
constexpr double MIN_HEIGHT = 2 * PanelInputLine::HEIGHT;

} // namespace

void ConsoleDeveloperPanel::init()
{
    _processor = ConsoleImplementator::processor();
    if (!_processor)
        throw Error("ConsoleDeveloperPanel not initialized - processor is NULL! ");
    _processor->setPanel(this);
    _panelWidth = DEFAULT_WIDTH;
    _panelHeight = DEFAULT_HEIGHT;

    _sides->setDoubleClickEnabled(true);
    _sides->onMouse(vec::Mouse::Down).addHandler({this, &ConsoleDeveloperPanel::startDrag});
    _sides->onMouse(vec::Mouse::DoubleClick).addHandler({this, &ConsoleDeveloperPanel::switchView});
    // Listens on the stage because the button may be released away from the sides, and the drag
    // must end there too.
    vec::Stage::instance().onMouse(vec::Mouse::Up).addHandler({this, [this] { _dragY.reset(); }});
    _inputLine = create<PanelInputLine>(_processor);
    _historyList->setX(LEFT_INDENT);
    _inputLine->setX(LEFT_INDENT);
    addChild(_sides);
    addChild(_historyList);
    // Added last to lie above the output, over which it casts its shadow.
    addChild(_inputLine);
    layOutParts();
    setVisible(false);
}

void ConsoleDeveloperPanel::show()
{
    if (!parent())
        throw Error("ConsoleDeveloperPanel not showed - parent is NULL! ");
    setVisible(true);
    runtime::onEnterFrame().addHandlerIfNotExists({this, &ConsoleDeveloperPanel::update});
    _inputLine->open();
}

void ConsoleDeveloperPanel::hide()
{
    // Losing the focus also makes the input line take its tip away.
    vec::Stage::instance().setFocus(nullptr);
    setVisible(false);
    runtime::onEnterFrame().removeHandler({this, &ConsoleDeveloperPanel::update});
}

void ConsoleDeveloperPanel::setLayout(int x, int y, int width, int height)
{
    setX(x);
    setY(y);
    if (width != 0)
        _panelWidth = width;
    if (height != 0)
        _panelHeight = height;
    layOutParts();
}

void ConsoleDeveloperPanel::changeHeight(double delta)
{
    _panelHeight = std::max(_panelHeight + delta, MIN_HEIGHT);
    layOutParts();
}

void ConsoleDeveloperPanel::layOutParts()
{
    // With the output shown, the default 640 by 180 gives an inner width of 540, the input line at
    // -180 and the output from -163 down to 0. Without it, only the height of the input line
    // remains.
    const double height = _isHistoryListEnabled ? _panelHeight : PanelInputLine::HEIGHT;
    const double innerWidth = _panelWidth - LEFT_INDENT - RIGHT_INDENT;
    vec::Graphics& sides = _sides->graphics();
    sides.clear();
    sides.beginFill(BACKGROUND_INDENTS_COLOR, BACKGROUND_INDENTS_ALPHA);
    sides.drawRect(0, -height, LEFT_INDENT, height);
    sides.drawRect(_panelWidth - RIGHT_INDENT, -height, RIGHT_INDENT, height);
    _historyList->setVisible(_isHistoryListEnabled);
    _historyList->setLayout(height - PanelInputLine::HEIGHT, innerWidth);
    _inputLine->setLayout(-height, innerWidth);
}

void ConsoleDeveloperPanel::update()
{
    _historyList->appendText(_processor->takeHistoryChanges());
    // The height grows as y falls: a move from 200 to 190 gives a delta of 10. The exchange stores
    // the new y, so the next frame measures only the further movement.
    if (const double y = mousePosition().y; _dragY && *_dragY != y)
        changeHeight(*std::exchange(_dragY, y) - y);
}

void ConsoleDeveloperPanel::startDrag()
{
    if (_isHistoryListEnabled && !_dragY)
        _dragY = mousePosition().y;
}

void ConsoleDeveloperPanel::switchView()
{
    _isHistoryListEnabled = !_isHistoryListEnabled;
    changeHeight(0);
}

} // namespace mq
