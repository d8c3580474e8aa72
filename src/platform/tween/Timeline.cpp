/*
 * Plays a list of child animations under one playhead by turning each move into a move of every
 * child, in the child's own time. Children are visited in order of their start when going forward
 * and in reverse when going back. Callbacks run in the midst of this, so a changed generation ends
 * the walk.
 */
#include "platform/tween/Timeline.h"

#include "platform/core/Numbers.h"

#include <algorithm>

namespace mq::tween {

double Timeline::duration() const
{
    double end = 0;
    for (const Child& child : _children)
        end = std::max(end, child.start() + child.animation->totalDuration());
    return end;
}

void Timeline::call(const Handler<>& handler, double position)
{
    // A tween without length or target serves as the call, its onComplete being the handler.
    const Ref<Tween> instant = create<Tween>(0);
    instant->onComplete = handler;
    _children.push_back({position, instant});
}

void Timeline::appendWait(double length)
{
    // An empty call holds the new end: after 0.5 of content, a wait of 0.2 puts it at 0.7.
    call(nullptr, duration() + length);
}

void Timeline::clear()
{
    // Tells a walk in progress to stop before it indexes the emptied list.
    ++_generation;
    _time = 0;
    _entered = false;
    const std::vector<Child> removed = std::exchange(_children, {});
}

bool Timeline::isOrphaned() const
{
    return Animation::isOrphaned() &&
           std::ranges::all_of(_children, [](const Child& child) { return child.animation->isOrphaned(); });
}

void Timeline::apply(const Move& move)
{
    // Sorted this late because a tween gets its delay after it has been added.
    if (!std::ranges::is_sorted(_children, {}, &Child::start))
        std::ranges::stable_sort(_children, {}, &Child::start);

    if (move.entersNewRepetition) {
        // Finishes the old repetition, then rewinds silently in the opposite order, so that the
        // earliest start values are put back last.
        const double exit = move.forward ? Infinity : -Infinity;
        if (!moveChildren(exit, move.forward, move.withCallbacks))
            return;
        moveChildren(-exit, !move.forward, false);
    }
    moveChildren(move.time < 0 ? -Infinity : move.time, move.forward, move.withCallbacks);
}

bool Timeline::moveChildren(double time, bool forward, bool withCallbacks)
{
    const unsigned generation = _generation;
    // The count is taken beforehand, so children that a callback adds are left for the next move.
    for (std::size_t i = 0, count = _children.size(); i < count && generation == _generation; ++i) {
        const Child& child = _children[forward ? i : count - 1 - i];
        if (!child.animation->_killed)
            child.animation->moveTo(time - child.start(), withCallbacks);
    }
    return generation == _generation;
}

} // namespace mq::tween
