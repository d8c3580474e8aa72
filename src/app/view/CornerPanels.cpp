/*
 * Builds the small text read-outs that CornerPanel switches on and off. Each panel's init() makes
 * its one field through addField(), which also hides the panel, so it must run before anything
 * touches _field. From then on show() and hide() pair visibility with startTracking() and
 * stopTracking(), so that a hidden panel hears no loader change or frame event.
 */
#include "app/view/CornerPanels.h"

#include "app/AppSYS.h"
#include "platform/core/Numbers.h"
#include "platform/runtime/Runtime.h"
#include "root/view/PlainLabel.h"
#include "util/content/loader/IContentLoader.h"
#include "util/log/SaveLogHelper.h"

#include <fmt/format.h>

namespace mq::app {

namespace {

constexpr double PANEL_HEIGHT = 20;
constexpr double FPS_WIDTH = 60;
constexpr double CONTENT_WIDTH = 100;
constexpr double TIME_WIDTH = 80;
constexpr double LOG_BUTTON_WIDTH = 40;
constexpr int FRAMES_PER_TIME_UPDATE = 8;

vec::TextFormat monospaced(text::Align align)
{
    return {.font = "_typewriter", .size = 11, .align = align};
}

} // namespace

void CornerPanel::show()
{
    setVisible(true);
    startTracking();
}

void CornerPanel::hide()
{
    setVisible(false);
    stopTracking();
}

void CornerPanel::setLayout(int x, int y, int, int)
{
    setX(x);
    setY(y);
}

void CornerPanel::addField(double fieldWidth, const vec::TextFormat& format)
{
    _field = framed(create<vec::TextField>());
    _field->setDefaultTextFormat(format);
    _field->setSelectable(false);
    _field->setWidth(fieldWidth);
    _field->setHeight(PANEL_HEIGHT);
    addChild(_field);
    // Pointer events then go to the panel itself, not to the field inside it.
    setMouseChildren(false);
    setVisible(false);
}

void BaseAppFPSPanel::init()
{
    addField(FPS_WIDTH, monospaced(text::Align::Left));
    _meter.onMeasured.addHandler({this, [this](double rate) { _field->setText("FPS " + toFixed(rate, 1)); }});
}

void BaseAppFPSPanel::setLayout(int x, int y, int, int height)
{
    setX(x);
    setY(y + height - PANEL_HEIGHT);
}

// Goes round 1000, 3000, 250 and back to 1000; any other value also leads to 1000.
void BaseAppFPSPanel::switchPeriod()
{
    if (_meter.period == 1000)
        _meter.period = 3000;
    else
        _meter.period = _meter.period == 3000 ? 250 : 1000;
}

void BaseAppContentLoadPanel::init()
{
    addField(CONTENT_WIDTH, {});
    _loader = AppSYS::contentLoader;
}

void BaseAppContentLoadPanel::startTracking()
{
    // show() may come twice in a row, and the handler must still be there only once. refresh()
    // follows because the counts may have changed while the panel wasn't listening.
    _loader->onChange.addHandlerIfNotExists({this, &BaseAppContentLoadPanel::refresh});
    refresh();
}

void BaseAppContentLoadPanel::stopTracking()
{
    _loader->onChange.removeHandler({this, &BaseAppContentLoadPanel::refresh});
}

void BaseAppContentLoadPanel::refresh()
{
    _field->setText(fmt::format("Content: {}/{}/{}", _loader->activeLoadingCount(), _loader->primaryQueueLength(),
                                _loader->secondaryQueueLength()));
}

void BaseAppTimePanel::init()
{
    addField(TIME_WIDTH, monospaced(text::Align::Right));
    // The field spans -80 to 0, so the x given to setLayout() is its right edge.
    _field->setX(-TIME_WIDTH);
}

void BaseAppTimePanel::startTracking()
{
    runtime::onEnterFrame().addHandlerIfNotExists({this, &BaseAppTimePanel::onEnterFrame});
}

void BaseAppTimePanel::stopTracking()
{
    runtime::onEnterFrame().removeHandler({this, &BaseAppTimePanel::onEnterFrame});
}

void BaseAppTimePanel::onEnterFrame()
{
    // From 0 the first frame counts to -1 and updates at once; from 8 the next seven frames return
    // and the eighth writes the text again.
    if (--_frameSkipCount > 0)
        return;
    _frameSkipCount = FRAMES_PER_TIME_UPDATE;
    _field->setText(SaveLogHelper::formatStamp(runtime::getTimer()));
}

void BaseAppLogButtonPanel::init()
{
    addField(LOG_BUTTON_WIDTH, monospaced(text::Align::Right));
    _field->setText("[LOG]");
}

} // namespace mq::app
