/*
 * Turns a test's gestures into input events and dispatches each to the runtime's stage before
 * returning. The longer gestures are sequences of the single events, so their order here is the
 * order in which the stage hears them.
 */
#include "tests/support/Input.h"

#include "platform/runtime/Stage.h"

namespace mq::test {

using runtime::MouseEvent;

namespace {

void send(const runtime::InputEvent& event)
{
    runtime::Stage::instance().dispatch(event);
}

} // namespace

void moveMouse(Point position)
{
    send(MouseEvent{MouseEvent::Type::Move, position});
}

void pressMouse(Point position, runtime::Modifiers modifiers)
{
    send(MouseEvent{MouseEvent::Type::Down, position, modifiers});
}

void releaseMouse(Point position, runtime::Modifiers modifiers)
{
    send(MouseEvent{MouseEvent::Type::Up, position, modifiers});
}

void loseMouse()
{
    send(MouseEvent{MouseEvent::Type::Leave});
}

void tap(Point position, runtime::Modifiers modifiers)
{
    moveMouse(position);
    pressMouse(position, modifiers);
    releaseMouse(position, modifiers);
}

void doubleClick(Point position)
{
    // Five events in all: tap sends move, down and up, then down and up follow with a click count
    // of 2 and no further move.
    tap(position);
    for (const auto type : {MouseEvent::Type::Down, MouseEvent::Type::Up})
        send(MouseEvent{type, position, {}, 2});
}

void drag(Point from, Point to)
{
    // No move comes before the press, unlike in tap.
    pressMouse(from);
    moveMouse(to);
    releaseMouse(to);
}

void turnWheel(int delta)
{
    // The wheel turns wherever the stage last had the mouse, so move it there first.
    send(runtime::WheelEvent{delta, runtime::Stage::instance().mousePosition()});
}

void pressKey(runtime::Key key, runtime::Modifiers modifiers)
{
    send(runtime::KeyEvent{key, true, modifiers});
    send(runtime::KeyEvent{key, false, modifiers});
}

void typeText(const std::string& text)
{
    send(runtime::TextInputEvent{text});
}

void resizeStage(int width, int height)
{
    send(runtime::ResizeEvent{width, height});
}

} // namespace mq::test
