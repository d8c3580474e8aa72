/*
 * Keeps lists of handlers and calls them in order, in two variants that differ in how they treat
 * changes made during a send. BaseSignal appends new handlers at once and never closes gaps while
 * a send runs; BaseSignalMax queues additions until the outermost send is over and lets a handler
 * be held only once. In both, the lists are created by the first add(), removal during a send only
 * empties slots or swaps the lists out, and a local Ref keeps the lists alive while closures run
 * or are released.
 */
#include "platform/core/Signal.h"

#include "platform/core/Error.h"
#include "platform/core/ScopeExit.h"

#include <algorithm>

namespace mq {

namespace {

using Slots = std::vector<HandlerBase>;

/// Releasing a closure can run destructors that touch the list, so the slot is emptied first.
void emptySlot(HandlerBase& slot)
{
    const HandlerBase released = std::exchange(slot, {});
}

bool emptyFirst(Slots& slots, const HandlerBase& handler)
{
    // Only the first match goes, so a handler added twice to a BaseSignal has to be removed twice.
    const auto found = std::find(slots.begin(), slots.end(), handler);
    if (found == slots.end())
        return false;
    emptySlot(*found);
    return true;
}

bool isLive(const HandlerBase& handler)
{
    return static_cast<bool>(handler);
}

} // namespace

/// Shared with running sends, which therefore survive the signal. Slots never move while `busy`: removal only
/// empties them.
struct BaseSignal::Lists {
    Slots handlers;
    Slots onceHandlers;
    int busy = 0;

    template <class Matches> void emptyAll(Matches matches)
    {
        // Raising `busy` stops a compact() set off by a released closure from shifting the slots
        // under this loop. Such a closure may still append, which is why the loop uses indices and
        // reads the size afresh.
        ++busy;
        for (Slots* slots : {&handlers, &onceHandlers})
            for (std::size_t i = 0; i < slots->size(); ++i)
                if (matches((*slots)[i]))
                    emptySlot((*slots)[i]);
        --busy;
    }

    void compact()
    {
        if (busy > 0)
            return;
        // Slots that read as empty are reset one at a time first, so that whatever their release
        // sets off happens before std::erase starts to move elements.
        emptyAll([](const HandlerBase& slot) { return !slot; });
        for (Slots* slots : {&handlers, &onceHandlers})
            std::erase(*slots, HandlerBase());
    }
};

void BaseSignal::add(const HandlerBase& handler, bool once)
{
    if (!handler)
        return;
    if (!_lists)
        _lists = create<Lists>();
    Slots& slots = once ? _lists->onceHandlers : _lists->handlers;
    // A signal that is never sent must not grow for ever.
    if (slots.size() == slots.capacity())
        _lists->compact();
    slots.push_back(handler);
}

bool BaseSignal::holdsPermanently(const HandlerBase& handler) const
{
    return _lists && std::find(_lists->handlers.begin(), _lists->handlers.end(), handler) != _lists->handlers.end();
}

void BaseSignal::remove(const HandlerBase& handler)
{
    // An empty handler would match the gaps of earlier removals. The once list is searched only
    // when the permanent one has no match.
    if (const Ref<Lists> lists = _lists; lists && handler && !emptyFirst(lists->handlers, handler))
        emptyFirst(lists->onceHandlers, handler);
}

void BaseSignal::removeAllHandlers()
{
    if (const Ref<Lists> lists = _lists)
        lists->emptyAll([](const HandlerBase&) { return true; });
}

void BaseSignal::removeHandlersOf(const Object* owner)
{
    if (const Ref<Lists> lists = _lists)
        lists->emptyAll([owner](const HandlerBase& slot) { return slot.isOwnedBy(owner); });
}

bool BaseSignal::hasHandlers() const
{
    return _lists && (std::any_of(_lists->handlers.begin(), _lists->handlers.end(), isLive) ||
                      std::any_of(_lists->onceHandlers.begin(), _lists->onceHandlers.end(), isLive));
}

void BaseSignal::dispatch(void* const* arguments, Invoker invoker) const
{
    const Ref<Lists> lists = _lists;
    if (!lists)
        return;
    bool sawGap = false;
    // Takes the handler by value: the call may remove it or make the vector reallocate, and the
    // closure must outlast both.
    const auto call = [&](const HandlerBase handler) {
        sawGap |= !handler;
        invoker ? invoker(handler, arguments) : handler.invoke(arguments);
    };

    ++lists->busy;
    const ScopeExit finish([&] {
        // Must come before compact(), which gives up while `busy` is above zero. In a nested send
        // it still is, so the outermost send does the cleaning.
        --lists->busy;
        if (sawGap || !lists->onceHandlers.empty())
            lists->compact();
    });
    // The count is fixed beforehand, so a permanent handler added during this loop waits for the
    // next send. The once list is counted only after this loop, so a once handler added here is
    // still called in this send.
    for (std::size_t i = 0, count = lists->handlers.size(); i < count; ++i)
        call(lists->handlers[i]);
    // The slot is emptied before the call, so a nested send cannot call the handler a second time.
    for (std::size_t i = 0, count = lists->onceHandlers.size(); i < count; ++i)
        call(std::exchange(lists->onceHandlers[i], {}));
}

struct BaseSignalMax::Lists {
    struct HandlerInfo {
        HandlerBase handler;
        bool callOnce;
    };
    using Infos = std::vector<HandlerInfo>;

    Infos infos;
    Infos additionQueue;
    int sends = 0;

    static Infos::iterator find(Infos& list, const HandlerBase& handler)
    {
        return std::find_if(list.begin(), list.end(), [&](const HandlerInfo& info) { return info.handler == handler; });
    }

    // Runs only through applyQueue() with no send in progress, so erasing gaps cannot shift
    // entries under a dispatch loop. An addition removed while it was queued arrives empty and is
    // dropped. Adding a permanent handler again has no effect, but a repeat that involves callOnce
    // on either side throws.
    void insert(const HandlerInfo& addition)
    {
        std::erase_if(infos, [](const HandlerInfo& info) { return !info.handler; });
        if (!addition.handler)
            return;
        const auto held = find(infos, addition.handler);
        if (held == infos.end())
            infos.push_back(addition);
        else if (held->callOnce || addition.callOnce)
            throw Error("Illegal operation");
    }

    void applyQueue()
    {
        if (sends == 0)
            for (const HandlerInfo& addition : std::exchange(additionQueue, {}))
                insert(addition);
    }
};

void BaseSignalMax::add(const HandlerBase& handler, bool callOnce)
{
    if (!handler)
        return;
    if (!_lists)
        _lists = create<Lists>();
    // Outside a send the addition takes effect at once, and a conflict throws from here. During a
    // send it waits, and the conflict surfaces from the dispatch that applies the queue.
    _lists->additionQueue.push_back({handler, callOnce});
    _lists->applyQueue();
}

void BaseSignalMax::remove(const HandlerBase& handler)
{
    const Ref<Lists> lists = _lists;
    if (!lists || !handler)
        return;
    for (Lists::Infos* list : {&lists->infos, &lists->additionQueue})
        if (const auto found = Lists::find(*list, handler); found != list->end())
            emptySlot(found->handler);
}

void BaseSignalMax::removeAllHandlers()
{
    if (const Ref<Lists> lists = _lists) {
        // Both lists are already empty when the locals release their closures, so a destructor
        // that comes back to this signal finds nothing half removed.
        const Lists::Infos infos = std::exchange(lists->infos, {});
        const Lists::Infos queued = std::exchange(lists->additionQueue, {});
    }
}

bool BaseSignalMax::hasHandlers() const
{
    // Queued additions do not count until they are applied.
    return _lists && std::any_of(_lists->infos.begin(), _lists->infos.end(),
                                 [](const Lists::HandlerInfo& info) { return isLive(info.handler); });
}

void BaseSignalMax::dispatch(void* const* arguments) const
{
    const Ref<Lists> lists = _lists;
    if (!lists)
        return;
    // Additions are left over when the last send ended in an exception.
    lists->applyQueue();
    {
        ++lists->sends;
        const ScopeExit finish([&] { --lists->sends; });
        // The size is read on each pass because a handler may call removeAllHandlers(), which
        // leaves `infos` empty and ends the loop.
        for (std::size_t i = 0; i < lists->infos.size(); ++i) {
            Lists::HandlerInfo& info = lists->infos[i];
            // `info` may dangle once the handler runs, so the handler is copied or moved out
            // first. Emptying a once slot here also lets the handler add itself again without a
            // conflict.
            const HandlerBase handler = info.callOnce ? std::exchange(info.handler, {}) : info.handler;
            handler.invoke(arguments);
        }
    }
    // The inner block has ended, so `sends` is back to 0 unless this send is nested in another.
    lists->applyQueue();
}

} // namespace mq
