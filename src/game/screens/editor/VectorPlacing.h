#pragma once

#include "platform/vector/DisplayObjectContainer.h"

namespace mq::game {

/// Adds the child and gives it back, which the vector list's own addChild does not.
template <class T> Ref<T> adopt(vec::DisplayObjectContainer& parent, Ref<T> child)
{
    parent.addChild(child);
    return child;
}

inline void placeAt(vec::DisplayObject& object, double x, double y)
{
    object.setX(x);
    object.setY(y);
}

} // namespace mq::game
