/*
 * Shows the list position as a thumb and a pointer on a track, and turns drags and double clicks
 * into new positions. A move only sends onMoved; the slider itself shifts when draw() is next
 * given a position. setLayout() sets the pixel range and draw() the list's length, and
 * moveToPixel() relies on both.
 */
#include "util/log/viewer/PanelSliderView.h"

#include "platform/vector/Stage.h"
#include "util/log/viewer/LogSettings.h"

#include <algorithm>

namespace mq {

namespace {

constexpr std::uint32_t BACKGROUND_COLOR = 0x999999;
constexpr std::uint32_t POINTER_COLOR = 0xEEEEEE;
constexpr int BASE_WIDTH = 13;
constexpr int POINTER_WIDTH = 7;
constexpr int POINTER_HALF_HEIGHT = 12;

} // namespace

int PanelSliderView::trackWidth()
{
    return trunc32(BASE_WIDTH * LogSettings::listScaleX);
}

int PanelSliderView::pointerWidth()
{
    return trunc32(POINTER_WIDTH * LogSettings::listScaleX);
}

void PanelSliderView::init()
{
    const int halfHeight = trunc32(POINTER_HALF_HEIGHT * LogSettings::listScaleY);
    vec::Graphics& triangle = _pointer->graphics();
    triangle.beginFill(POINTER_COLOR);
    triangle.moveTo(0, 0);
    triangle.lineTo(pointerWidth(), -halfHeight);
    triangle.lineTo(pointerWidth(), halfHeight);
    addChild(_pointer);

    // One pixel high, so that the vertical scale set in draw() is the thumb's height in pixels.
    _runner->graphics().beginFill(POINTER_COLOR);
    _runner->graphics().drawRect(pointerWidth(), 0, trackWidth(), 1);
    addChild(_runner);

    setFilters(
        {vec::DropShadowFilter{.distance = 1, .angle = 180, .blurX = 6, .blurY = 0, .strength = 0.8, .quality = 3}});
    setDoubleClickEnabled(true);
    onMouse(vec::Mouse::Down).addHandler({this, &PanelSliderView::startDrag});
    onMouse(vec::Mouse::DoubleClick).addHandler({this, [this](const vec::MouseEvent& e) {
                                                     moveToPixel(e.localPosition.y);
                                                 }});
}

void PanelSliderView::setLayout(double height)
{
    // The last pixel, not the height: 300 gives a range of 0 to 299.
    _maxPositionInPixels = trunc32(height) - 1;
    graphics().clear();
    graphics().beginFill(BACKGROUND_COLOR);
    graphics().drawRect(pointerWidth(), 0, trackWidth(), height);
}

void PanelSliderView::draw(double position, int maxPosition)
{
    _maxPosition = maxPosition;
    _positionInPixels = maxPosition > 0 ? trunc32(position / maxPosition * _maxPositionInPixels) : 0;
    const double track = _maxPositionInPixels + 1;
    // Counts each entry as one line: a track of 300, 20-pixel lines and 100 entries give 90000 /
    // 2000 = 45 pixels. With 10 entries the result is 450 and the cap makes it 299.
    _runner->setScaleY(
        std::min<double>(track * track / (LogSettings::lineHeight() * maxPosition), _maxPositionInPixels));
    _runner->setY(_positionInPixels);
    _pointer->setY(_positionInPixels + 0.5);
}

void PanelSliderView::startDrag(vec::MouseEvent& event)
{
    // The list would otherwise scroll with the same drag, the other way.
    event.stopPropagation();
    // Keeps the distance between mouse and thumb, so a press makes no jump: with the thumb at 40
    // and the mouse at 240 the offset is -200, and moving to 250 asks for pixel 50.
    _dragOffset = _positionInPixels - event.stagePosition.y;
    vec::Stage::instance().onMouse(vec::Mouse::Move).addHandlerIfNotExists({this, &PanelSliderView::drag});
    vec::Stage::instance().onMouse(vec::Mouse::Up).addOnce({this, &PanelSliderView::endDrag});
}

void PanelSliderView::drag(const vec::MouseEvent& event)
{
    moveToPixel(event.stagePosition.y + _dragOffset);
}

void PanelSliderView::endDrag()
{
    vec::Stage::instance().onMouse(vec::Mouse::Move).removeHandler({this, &PanelSliderView::drag});
}

void PanelSliderView::moveToPixel(double pixel)
{
    // A track of one pixel or none has no range to divide by.
    if (_maxPositionInPixels > 0)
        onMoved.send(std::clamp(pixel / _maxPositionInPixels, 0.0, 1.0) * _maxPosition);
}

} // namespace mq
