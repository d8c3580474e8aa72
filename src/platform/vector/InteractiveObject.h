#pragma once

#include "platform/vector/DisplayObject.h"
#include "platform/vector/Events.h"

#include <map>
#include <vector>

namespace mq::vec {

/// A display object that can be the target of the mouse and hold the keyboard focus.
///
///     button->onMouse(Mouse::Click).addHandler({this, &Box::close});
class InteractiveObject : public DisplayObject {
public:
    Signal1<KeyboardEvent&> onKeyDown;
    Signal1<KeyboardEvent&> onKeyUp;
    Signal onFocusIn;
    Signal onFocusOut;

    /// For events aimed at this object or at one of its descendants.
    Signal1<MouseEvent&>& onMouse(Mouse type) { return _mouseSignals[type]; }
    /// For events aimed at a descendant, before the descendant hears of them.
    Signal1<MouseEvent&>& onMouseCapture(Mouse type) { return _captureSignals[type]; }
    bool hasListener(Mouse type) const;

    /// When off, the mouse goes to the parent or to what lies behind.
    bool mouseEnabled() const { return _mouseEnabled; }
    void setMouseEnabled(bool enabled) { _mouseEnabled = enabled; }
    bool doubleClickEnabled() const { return _doubleClickEnabled; }
    void setDoubleClickEnabled(bool enabled) { _doubleClickEnabled = enabled; }

    /// Sends the event down from the stage to this object and back up.
    void dispatch(MouseEvent& event);
    void dispatch(KeyboardEvent& event, bool isDown);

    /// This object, its parent, and so on to the top.
    std::vector<Ref<InteractiveObject>> pathToTop();

private:
    std::map<Mouse, Signal1<MouseEvent&>> _mouseSignals;
    std::map<Mouse, Signal1<MouseEvent&>> _captureSignals;
    bool _mouseEnabled = true;
    bool _doubleClickEnabled = false;
};

} // namespace mq::vec
