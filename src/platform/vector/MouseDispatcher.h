#pragma once

#include "platform/vector/InteractiveObject.h"

#include <vector>

namespace mq::vec {

/// Turns the pointer into the mouse events of the objects below one root.
class MouseDispatcher {
public:
    explicit MouseDispatcher(InteractiveObject& root) : _root(root) {}

    Point position() const { return _last.position; }
    /// The root when nothing else takes the mouse there.
    Ref<InteractiveObject> targetAt(Point position) const;
    bool isOverButton() const;

    /// True when the event belongs to an object rather than to the root.
    bool handle(const runtime::MouseEvent& event);

private:
    static InteractiveObject* findTarget(InteractiveObject& object, Point localPoint);

    void hover(const Ref<InteractiveObject>& target);
    void release(const Ref<InteractiveObject>& target);
    void send(const Ref<InteractiveObject>& target, Mouse type) const;

    InteractiveObject& _root;
    runtime::MouseEvent _last;
    /// The target under the pointer and its ancestors, innermost first.
    std::vector<Weak<InteractiveObject>> _hovered;
    Weak<InteractiveObject> _pressed;
};

} // namespace mq::vec
