/*
 * Works out which object the pointer is on and turns each raw pointer event into events for that
 * object. The handle method finds the target, lets hover report what was left and entered, and
 * then sends the move or press, or lets release settle the end of a press. Between events only
 * weak references to the hovered chain and the pressed object are kept.
 */
#include "platform/vector/MouseDispatcher.h"

#include "platform/vector/Sprite.h"

#include <algorithm>

namespace mq::vec {

Ref<InteractiveObject> MouseDispatcher::targetAt(Point position) const
{
    InteractiveObject* target = findTarget(_root, position);
    return target ? target : &_root;
}

// Searches depth first, from the last child to the first, with the point in the object's own
// coordinates. A point outside the clip rules out the object and all its descendants.
InteractiveObject* MouseDispatcher::findTarget(InteractiveObject& object, Point localPoint)
{
    if (!object.clipContains(localPoint))
        return nullptr;
    const auto* sprite = dynamic_cast<Sprite*>(&object);
    const DisplayObject* hitArea = sprite ? sprite->hitArea().get() : nullptr;

    const auto* container = dynamic_cast<DisplayObjectContainer*>(&object);
    for (int i = container && container->mouseChildren() ? container->numChildren() : 0; i-- > 0;) {
        DisplayObject& child = *container->children()[i];
        if (!child.isShown())
            continue;
        const Point childPoint = child.matrix().inverted().transformPoint(localPoint);
        if (auto* interactive = dynamic_cast<InteractiveObject*>(&child)) {
            // A child that is not interactive cannot be a target, so a hit on it counts for this
            // object, unless a hit area alone decides.
            if (InteractiveObject* target = findTarget(*interactive, childPoint))
                return target;
        } else if (object.mouseEnabled() && !hitArea && child.covers(childPoint)) {
            return &object;
        }
    }

    // Checked after the children, because an object with the mouse off can still have children
    // that take it.
    if (!object.mouseEnabled())
        return nullptr;
    const bool isHit =
        hitArea ? hitArea->covers(object.matrixTo(hitArea).transformPoint(localPoint)) : object.covers(localPoint);
    return isHit ? &object : nullptr;
}

bool MouseDispatcher::isOverButton() const
{
    return std::ranges::any_of(_hovered, [](const Weak<InteractiveObject>& object) {
        // The hovered chain is renewed only by mouse events, so an object in it may since have
        // been destroyed or left the stage.
        const auto sprite = object.lock().as<Sprite>();
        return sprite && sprite->buttonMode() && sprite->stage();
    });
}

bool MouseDispatcher::handle(const runtime::MouseEvent& event)
{
    using Type = runtime::MouseEvent::Type;

    // Stored first, since send and release read the position, modifiers and click count from it.
    _last = event;
    const Ref<InteractiveObject> target = event.type == Type::Leave ? nullptr : targetAt(event.position);
    // From press to release the pressed object owns the events, wherever the pointer is. This is
    // read before release clears _pressed.
    const Ref<InteractiveObject> owner = _pressed && event.type != Type::Down ? _pressed.lock() : target;
    hover(target);
    switch (event.type) {
    case Type::Move:
        send(target, Mouse::Move);
        break;
    case Type::Down:
        _pressed = target;
        send(target, Mouse::Down);
        break;
    case Type::Up:
    case Type::Leave:
        release(target);
        break;
    }
    return owner && owner != &_root;
}

void MouseDispatcher::hover(const Ref<InteractiveObject>& target)
{
    std::vector<Ref<InteractiveObject>> before;
    before.reserve(_hovered.size());
    for (const Weak<InteractiveObject>& object : _hovered)
        before.push_back(object.lock());
    const auto now = target ? target->pathToTop() : std::vector<Ref<InteractiveObject>>();
    // Updated before anything is sent, so handlers already find the new state.
    _hovered.assign(now.begin(), now.end());

    const Ref<InteractiveObject> previousTarget = before.empty() ? nullptr : before.front();
    if (previousTarget == target)
        return;
    send(previousTarget, Mouse::Out);
    // Going from one button to another in the same panel sends a roll out to the first and a roll
    // over to the second, but none to the panel, which is in both chains.
    for (const Ref<InteractiveObject>& object : before) {
        if (std::find(now.begin(), now.end(), object) == now.end())
            send(object, Mouse::RollOut);
    }
    for (auto object = now.rbegin(); object != now.rend(); ++object) {
        if (std::find(before.begin(), before.end(), *object) == before.end())
            send(*object, Mouse::RollOver);
    }
    send(target, Mouse::Over);
}

void MouseDispatcher::release(const Ref<InteractiveObject>& target)
{
    const Ref<InteractiveObject> pressed = std::exchange(_pressed, nullptr).lock();
    // A drag that listens on the root must end also when the pointer is taken away.
    send(!target && pressed ? Ref<InteractiveObject>(&_root) : target, Mouse::Up);
    if (pressed != target)
        send(pressed, Mouse::ReleaseOutside);
    else if (target)
        send(target, _last.clickCount == 2 && target->doubleClickEnabled() ? Mouse::DoubleClick : Mouse::Click);
}

void MouseDispatcher::send(const Ref<InteractiveObject>& target, Mouse type) const
{
    MouseEvent event{.type = type, .stagePosition = _last.position, .modifiers = _last.modifiers};
    // An empty target is ignored, which hover and release rely on.
    if (target)
        target->dispatch(event);
}

} // namespace mq::vec
