#pragma once

#include "platform/core/Handler.h"

#include <vector>

namespace mq {

/// The handler lists behind Signal, Signal1 and SignalAny.
///
/// A send calls the permanent handlers in the order they were added, then the one-shot ones. Handlers may add and
/// remove handlers, send again, or destroy the signal: a removed handler is not called, and an added permanent one
/// waits for the next send. An exception leaves the send at once and the signal usable.
class BaseSignal {
public:
    BaseSignal() = default;
    BaseSignal(const BaseSignal&) = delete;
    BaseSignal& operator=(const BaseSignal&) = delete;
    ~BaseSignal() { removeAllHandlers(); }

    void removeAllHandlers();
    /// Removes every handler of that owner, closures included.
    void removeHandlersOf(const Object* owner);
    bool hasHandlers() const;

protected:
    using Invoker = void (*)(const HandlerBase&, void* const* arguments);

    void add(const HandlerBase& handler, bool once);
    bool holdsPermanently(const HandlerBase& handler) const;
    void remove(const HandlerBase& handler);
    void dispatch(void* const* arguments, Invoker invoker = nullptr) const;

private:
    struct Lists;
    Ref<Lists> _lists;
};

/// An observer list. Empty handlers are ignored; a handler added twice is called twice.
template <class... Args> class SignalAny : public BaseSignal {
public:
    void addHandler(const Handler<Args...>& handler) { add(handler, false); }
    void addHandlerIfNotExists(const Handler<Args...>& handler)
    {
        if (!holdsPermanently(handler))
            add(handler, false);
    }
    void addOnce(const Handler<Args...>& handler) { add(handler, true); }
    /// Removes one registration, a permanent one before a one-shot one.
    void removeHandler(const Handler<Args...>& handler) { remove(handler); }

    void send(Args... args) const { dispatch(detail::ArgumentList<sizeof...(Args)>(args...).addresses); }
};

using Signal = SignalAny<>;
template <class T> using Signal1 = SignalAny<T>;

/// The one list behind SignalMax.
class BaseSignalMax {
public:
    BaseSignalMax() = default;
    BaseSignalMax(const BaseSignalMax&) = delete;
    BaseSignalMax& operator=(const BaseSignalMax&) = delete;
    ~BaseSignalMax() { removeAllHandlers(); }

    void removeAllHandlers();
    /// Additions that wait for a send to end do not count.
    bool hasHandlers() const;

protected:
    void add(const HandlerBase& handler, bool callOnce);
    void remove(const HandlerBase& handler);
    void dispatch(void* const* arguments) const;

private:
    struct Lists;
    Ref<Lists> _lists;
};

/// A signal that holds each handler once and calls permanent and one-shot handlers in one order. Whatever is added
/// during a send joins when that send has ended.
template <class... Args> class SignalMax : public BaseSignalMax {
public:
    /// Adding a held handler again does nothing, but throws when either registration is one-shot.
    void addDeluxe(const Handler<Args...>& handler, bool callOnce = false) { add(handler, callOnce); }
    void addHandler(const Handler<Args...>& handler) { add(handler, false); }
    void addHandlerIfNotExists(const Handler<Args...>& handler) { add(handler, false); }
    void addOnce(const Handler<Args...>& handler) { add(handler, true); }
    void removeHandler(const Handler<Args...>& handler) { remove(handler); }

    void send(Args... args) const { dispatch(detail::ArgumentList<sizeof...(Args)>(args...).addresses); }
};

} // namespace mq
