#include "platform/gpu/DisplayObjectContainer.h"

#include "platform/core/Error.h"
#include "platform/core/ScopeExit.h"
#include "platform/gpu/Painter.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstddef>

namespace mq::gpu {

namespace {

void checkIndex(int index, int limit)
{
    if (index < 0 || index >= limit)
        throw Error(fmt::format("Child index {} is out of range", index));
}

constexpr std::size_t CACHE_LINE = 64;
/// Of the list of children, the part whose wait a walk notices: the rest follows in order, and the processor fetches
/// it ahead by itself.
constexpr std::size_t CHILDREN_BYTES_READ = 2 * CACHE_LINE;

/// A sibling's bytes are asked for while the one before it is drawn, so that the walk does not wait for memory at
/// each object.
void prefetchForDrawing(const DisplayObject& object)
{
    const auto* start = reinterpret_cast<const char*>(&object);
    for (std::size_t offset = 0; offset < DisplayObject::BYTES_READ_FIRST; offset += CACHE_LINE)
        __builtin_prefetch(start + offset);
}

/// Unlike Rectangle::united(), this counts a box without area.
Rectangle spanning(const Rectangle& first, const Rectangle& second)
{
    const double left = std::min(first.x, second.x);
    const double top = std::min(first.y, second.y);
    return {left, top, std::max(first.right(), second.right()) - left, std::max(first.bottom(), second.bottom()) - top};
}

} // namespace

DisplayObjectContainer::~DisplayObjectContainer()
{
    for (const Ref<DisplayObject>& child : _children)
        child->_parent = nullptr;
}

void DisplayObjectContainer::dispose()
{
    const Ref self(this);
    // From a copy: a child may take itself or a sibling out as it goes.
    const std::vector<Ref<DisplayObject>> children = _children;
    for (auto child = children.rbegin(); child != children.rend(); ++child)
        if ((*child)->_parent == this)
            (*child)->dispose();
    DisplayObject::dispose();
}

Ref<DisplayObject> DisplayObjectContainer::getChildAt(int index) const
{
    checkIndex(index, numChildren());
    return _children[index];
}

Ref<DisplayObject> DisplayObjectContainer::getChildByName(std::string_view name) const
{
    const auto found = std::find_if(_children.begin(), _children.end(),
                                    [name](const Ref<DisplayObject>& child) { return child->name() == name; });
    return found == _children.end() ? nullptr : *found;
}

int DisplayObjectContainer::getChildIndex(const Ref<const DisplayObject>& child) const
{
    const auto found = std::find(_children.begin(), _children.end(), child.get());
    return found == _children.end() ? -1 : static_cast<int>(found - _children.begin());
}

std::size_t DisplayObjectContainer::indexOfOwn(const Ref<const DisplayObject>& child) const
{
    const int index = getChildIndex(child);
    if (index < 0)
        throw Error("The display object is not a child of this container");
    return static_cast<std::size_t>(index);
}

bool DisplayObjectContainer::contains(const Ref<const DisplayObject>& object) const
{
    return object && object->isWithin(this);
}

void DisplayObjectContainer::addChildAt(Ref<DisplayObject> child, int index)
{
    checkIndex(index, numChildren() + 1);
    if (child->_parent == this)
        return setChildIndex(child, index);
    if (isWithin(child.get()))
        throw Error("A display object cannot be added to itself or to one of its descendants");

    const Ref self(this);
    child->removeFromParent();
    // Its listeners have run by now, and may have given it a new parent or changed this list.
    if (child->_parent)
        child->_parent->unlink(*child);
    _children.insert(_children.begin() + std::min(index, numChildren()), child);
    child->_parent = this;
    if (stage())
        broadcast(*child, ADDED_TO_STAGE);
}

void DisplayObjectContainer::removeChild(Ref<DisplayObject> child, bool dispose)
{
    if (!child || child->_parent != this)
        return;

    const Ref self(this);
    if (stage() && std::find(_leaving.begin(), _leaving.end(), child.get()) == _leaving.end()) {
        _leaving.push_back(child.get());
        const ScopeExit done([this] { _leaving.pop_back(); });
        broadcast(*child, REMOVED_FROM_STAGE);
    }
    if (child->_parent == this)
        unlink(*child);
    if (dispose)
        child->dispose();
}

void DisplayObjectContainer::unlink(DisplayObject& child)
{
    child._parent = nullptr;
    const auto at = _children.begin() + getChildIndex(&child);
    Painter::keepUntilPassEnds(*at);
    _children.erase(at);
}

Ref<DisplayObject> DisplayObjectContainer::removeChildAt(int index, bool dispose)
{
    const Ref<DisplayObject> child = getChildAt(index);
    removeChild(child, dispose);
    return child;
}

void DisplayObjectContainer::removeChildren(bool dispose)
{
    const Ref self(this);
    // An armature's slot swaps its one picture so in many frames, and a copy of the list would be made for it.
    if (_children.size() == 1)
        return removeChild(_children.front(), dispose);
    for (const Ref<DisplayObject>& child : std::vector(_children))
        removeChild(child, dispose);
}

void DisplayObjectContainer::setChildIndex(const Ref<const DisplayObject>& child, int index)
{
    const auto from = _children.begin() + static_cast<std::ptrdiff_t>(indexOfOwn(child));
    index = std::min(index, numChildren() - 1);
    checkIndex(index, numChildren());
    const auto to = _children.begin() + index;
    if (from < to)
        std::rotate(from, from + 1, to + 1);
    else
        std::rotate(to, from, from + 1);
}

void DisplayObjectContainer::swapChildren(const Ref<const DisplayObject>& first, const Ref<const DisplayObject>& second)
{
    std::swap(_children[indexOfOwn(first)], _children[indexOfOwn(second)]);
}

Rectangle DisplayObjectContainer::measure(const Matrix& matrix) const
{
    Rectangle box{matrix.tx, matrix.ty, 0, 0};
    for (std::size_t i = 0; i < _children.size(); ++i) {
        const Ref<DisplayObject> child = _children[i];
        const Rectangle part = child->measure(child->transformationMatrix().then(matrix));
        box = i == 0 ? part : spanning(box, part);
    }
    return box;
}

DisplayObject* DisplayObjectContainer::hitTest(Point localPoint)
{
    if (!acceptsTouchAt(localPoint))
        return nullptr;
    for (std::size_t i = _children.size(); i-- > 0;) {
        DisplayObject& child = *_children[i];
        if (DisplayObject* hit = child.hitTest(child.transformationMatrix().inverted().transformPoint(localPoint)))
            return _touchGroup ? this : hit;
    }
    return nullptr;
}

void DisplayObjectContainer::render(Painter& painter)
{
    // By index: a text that recomposes as it is drawn tells its listeners, who may change the tree. A child need not be
    // held for its drawing, since nothing taken out of the tree during a pass dies before the pass ends; holding each
    // would touch its counts, which lie apart from it, for every object of every frame.
    if (!_children.empty())
        painter.noteRead(_children.data(), std::min(CHILDREN_BYTES_READ, _children.size() * sizeof(_children[0])));
    for (std::size_t i = 0; i < _children.size(); ++i) {
        if (i + 1 < _children.size())
            prefetchForDrawing(*_children[i + 1]);
        painter.drawObject(*_children[i]);
    }
}

void DisplayObjectContainer::broadcast(DisplayObject& top, const EventType<Event>& type)
{
    std::vector<Ref<DisplayObject>> listening;
    collectListening(top, type, listening);
    for (const Ref<DisplayObject>& object : listening) {
        Event event;
        if (object->stage())
            object->dispatchEvent(type, event);
    }
}

void DisplayObjectContainer::collectListening(DisplayObject& object, const EventKind& type,
                                              std::vector<Ref<DisplayObject>>& found)
{
    if (object.hasEventListener(type))
        found.emplace_back(&object);
    if (const auto* container = dynamic_cast<DisplayObjectContainer*>(&object))
        for (const Ref<DisplayObject>& child : container->_children)
            collectListening(*child, type, found);
}

} // namespace mq::gpu
