/*
 * Steps a list of weakly held objects. Removal during a walk only empties an entry, which keeps
 * the indices valid, and advanceTime() drops the empty entries at its end.
 */
#include "platform/gpu/Juggler.h"

#include "platform/runtime/Runtime.h"

#include <algorithm>

namespace mq::gpu {

void Juggler::add(const Weak<IAnimatable>& object)
{
    if (object && !contains(object.get()))
        _objects.push_back(object);
}

void Juggler::remove(const IAnimatable* object)
{
    // Only emptied: the list may be in the middle of a walk.
    const auto found = std::find(_objects.begin(), _objects.end(), object);
    if (found != _objects.end())
        found->reset();
}

bool Juggler::contains(const IAnimatable* object) const
{
    return object && std::find(_objects.begin(), _objects.end(), object) != _objects.end();
}

void Juggler::advanceTime(double seconds)
{
    // Taken before the walk, so objects added during it wait. The size is still checked at each
    // step, because a nested advanceTime() may shorten the list.
    const std::size_t count = _objects.size();
    for (std::size_t i = 0; i < std::min(count, _objects.size()); ++i)
        if (const Ref<IAnimatable> object = _objects[i].lock())
            runtime::guarded([&] { object->advanceTime(seconds); });
    std::erase_if(_objects, [](const Weak<IAnimatable>& object) { return !object; });
}

} // namespace mq::gpu
