/*
 * Delivers mouse and key events along the chain of parents. A mouse event runs down through the
 * capture signals and then up through the ordinary ones, a key event only up, until a handler
 * stops it.
 */
#include "platform/vector/InteractiveObject.h"

#include "platform/vector/DisplayObjectContainer.h"

namespace mq::vec {

bool InteractiveObject::hasListener(Mouse type) const
{
    // Looking up with find adds no entry, unlike onMouse.
    const auto signal = _mouseSignals.find(type);
    return signal != _mouseSignals.end() && signal->second.hasHandlers();
}

std::vector<Ref<InteractiveObject>> InteractiveObject::pathToTop()
{
    std::vector<Ref<InteractiveObject>> path;
    for (InteractiveObject* object = this; object; object = object->parent())
        path.emplace_back(object);
    return path;
}

void InteractiveObject::dispatch(MouseEvent& event)
{
    event.target = this;
    event.localPosition = globalToLocal(event.stagePosition);
    // The path is fixed and holds its objects before any handler runs, so a handler may remove
    // them. For a button in a box on the stage, capture visits stage and box, then the way up
    // visits button, box and stage.
    const std::vector<Ref<InteractiveObject>> path = pathToTop();
    for (std::size_t i = path.size() - 1; i > 0 && !event.isStopped; --i)
        path[i]->onMouseCapture(event.type).send(event);

    const bool bubbles = event.type != Mouse::RollOver && event.type != Mouse::RollOut;
    for (std::size_t i = 0; i < (bubbles ? path.size() : 1) && !event.isStopped; ++i)
        path[i]->onMouse(event.type).send(event);
}

void InteractiveObject::dispatch(KeyboardEvent& event, bool isDown)
{
    event.target = this;
    for (const Ref<InteractiveObject>& object : pathToTop()) {
        if (!event.isStopped)
            (isDown ? object->onKeyDown : object->onKeyUp).send(event);
    }
}

} // namespace mq::vec
