#pragma once

#include "platform/runtime/Input.h"

/// A player's hands. Everything goes through the stage's one entry point, in the window's pixels; no frame runs.
namespace mq::test {

void moveMouse(Point position);
void pressMouse(Point position, runtime::Modifiers modifiers = {});
void releaseMouse(Point position, runtime::Modifiers modifiers = {});
/// The window loses the pointer.
void loseMouse();
/// Moves there, presses and releases.
void tap(Point position, runtime::Modifiers modifiers = {});
/// Two taps, the second counted as the double click's.
void doubleClick(Point position);
/// Presses, moves and releases.
void drag(Point from, Point to);
void turnWheel(int delta);

/// Down, then up.
void pressKey(runtime::Key key, runtime::Modifiers modifiers = {});
void typeText(const std::string& text);
void resizeStage(int width, int height);

} // namespace mq::test
