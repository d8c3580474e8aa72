/*
 * Keeps the two sides of the tree in step: the list of children, which holds references, and each
 * child's plain pointer to its parent. Every addition first detaches the child from its old
 * parent, then links, invalidates and announces it; removal does the reverse. Signals go out last,
 * once list and pointer agree, because their handlers may change the tree again. Indexes are
 * therefore limited anew and states tested again after handlers have run.
 */
#include "platform/vector/DisplayObjectContainer.h"

#include "platform/core/Error.h"
#include "platform/vector/Stage.h"

#include <fmt/format.h>

#include <algorithm>

namespace mq::vec {

namespace {

void checkIndex(int index, int count)
{
    if (index < 0 || index >= count)
        throw Error(fmt::format("Child index {} is out of range", index));
}

void collectTree(const Ref<DisplayObject>& object, std::vector<Ref<DisplayObject>>& objects)
{
    objects.push_back(object);
    if (const auto container = object.as<DisplayObjectContainer>()) {
        for (const Ref<DisplayObject>& child : container->children())
            collectTree(child, objects);
    }
}

} // namespace

DisplayObjectContainer::~DisplayObjectContainer()
{
    // Children can outlive the container through other references and must not keep a dangling
    // parent pointer.
    for (const Ref<DisplayObject>& child : _children)
        child->_parent = nullptr;
}

Ref<DisplayObject> DisplayObjectContainer::getChildAt(int index) const
{
    checkIndex(index, numChildren());
    return _children[index];
}

int DisplayObjectContainer::getChildIndex(const Ref<DisplayObject>& child) const
{
    const auto found = std::find(_children.begin(), _children.end(), child);
    return found == _children.end() ? -1 : static_cast<int>(found - _children.begin());
}

bool DisplayObjectContainer::contains(const Ref<DisplayObject>& object) const
{
    const DisplayObject* ancestor = object.get();
    while (ancestor && ancestor != this)
        ancestor = ancestor->parent();
    return ancestor != nullptr;
}

void DisplayObjectContainer::addChild(Ref<DisplayObject> child)
{
    addChildAt(std::move(child), numChildren());
}

void DisplayObjectContainer::addChildAt(Ref<DisplayObject> child, int index)
{
    // One more than the count, because the end is a valid place: 0 to 3 with three children.
    checkIndex(index, numChildren() + 1);
    if (child->_parent == this) {
        // The list doesn't grow here, so with three children index 3 becomes 2.
        setChildIndex(child, std::min(index, numChildren() - 1));
        return;
    }
    if (const auto container = child.as<DisplayObjectContainer>(); container && container->contains(this))
        throw Error("An object cannot be added to itself or to one of its descendants");

    // The handlers of the removal may give the child yet another parent, or change this list.
    while (child->_parent)
        child->removeFromParent();
    _children.insert(_children.begin() + std::min(index, numChildren()), child);
    child->_parent = this;
    // The old area belongs to the former place and must not count as damage in the new one.
    child->_lastPaintedArea = {};
    child->invalidate();
    if (stage())
        announce(child, &DisplayObject::onAddedToStage);
}

void DisplayObjectContainer::setChildIndex(const Ref<DisplayObject>& child, int index)
{
    const int oldIndex = getChildIndex(child);
    if (oldIndex < 0)
        throw Error("The object is not a child of this container");
    checkIndex(index, numChildren());
    if (index == oldIndex)
        return;
    // `child` may refer to the very list element that is erased next. Moving index 0 to 2 in a, b,
    // c leaves b, c, then gives b, c, a.
    const Ref<DisplayObject> moved = child;
    _children.erase(_children.begin() + oldIndex);
    _children.insert(_children.begin() + index, moved);
    moved->invalidate();
}

void DisplayObjectContainer::removeChild(Ref<DisplayObject> child)
{
    if (child->_parent != this)
        return;
    Stage* const oldStage = stage();
    // Must come before the unlinking, since the flags climb through the parent pointer.
    child->invalidate();
    _children.erase(_children.begin() + getChildIndex(child));
    child->_parent = nullptr;
    if (oldStage) {
        oldStage->noteRemoval(*child);
        announce(child, &DisplayObject::onRemovedFromStage);
    }
}

void DisplayObjectContainer::removeChildren()
{
    // A handler may drop the last other reference to the container during the loop. The loop runs
    // over a copy because each removal edits the list.
    const Ref<DisplayObjectContainer> keepAlive = this;
    for (const Ref<DisplayObject>& child : std::vector(_children))
        removeChild(child);
}

void DisplayObjectContainer::announce(const Ref<DisplayObject>& object, Signal DisplayObject::* signal)
{
    // Collected first: a child that a handler adds hears of the stage from its own addition.
    std::vector<Ref<DisplayObject>> objects;
    collectTree(object, objects);
    const bool isOnStage = signal == &DisplayObject::onAddedToStage;
    for (const Ref<DisplayObject>& each : objects) {
        // An earlier handler may have moved this object on or off the stage, which would make the
        // signal untrue.
        if ((each->stage() != nullptr) == isOnStage)
            (each.get()->*signal).send();
    }
}

} // namespace mq::vec
