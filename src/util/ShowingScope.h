#pragma once

#include "platform/core/Signal.h"
#include "platform/gpu/Event.h"
#include "platform/tween/Animation.h"
#include "platform/tween/DelayedCall.h"

#include <vector>

namespace mq::gpu {
class DisplayObject;
}

namespace mq {

/// What one showing of a screen, a dialog or a panel has subscribed, scheduled and asked for, ended in one place.
///
/// Screens and dialogs are made once and shown many times. Whatever a showing starts through its scope ends when the
/// scope closes: its signal handlers, frame callbacks and event listeners are removed, its animations stop, and a
/// callback that it handed out (a request's answer, a load, a step of a chain) falls silent, also when it was
/// already on its way. The scope opens again with the next thing that is started through it.
///
///     showing().on(Player::instance()->money.soft.onChange, {this, &ShopUI::onGoldChanged});
///     loader->load(url, showing().guard(this, &ShopUI::onLoaded));
class ShowingScope {
public:
    ShowingScope() = default;
    /// A wait inside a longer showing, such as a touch awaited once: it ends by itself or with `within`.
    explicit ShowingScope(ShowingScope& within) : _within(&within) {}
    /// The showing of a part of the display, which also ends with the showing of the nearest `ShowingHolder` above
    /// `part` at the time it opens (none when the part is not shown in one then).
    explicit ShowingScope(const gpu::DisplayObject& part) : _part(&part) {}
    ShowingScope(const ShowingScope&) = delete;
    ShowingScope& operator=(const ShowingScope&) = delete;
    ~ShowingScope() { close(); }

    /// From the first thing started through the scope to close().
    bool isOpen() const { return static_cast<bool>(_token); }
    /// Ends the showing: what it started ends, in the reverse order of starting. Harmless when closed.
    void close();

    /// The handler, silenced when the showing ends. Copies compare equal.
    template <class... Args> Handler<Args...> guard(const Handler<Args...>& handler)
    {
        const Ref<Token>& owner = token();
        return {owner, [opening = owner.get(), handler](Args... args) {
                    if (!opening->closed)
                        handler(args...);
                }};
    }

    /// An owner and its member function or closure, silenced when the showing ends; it turns into the handler that
    /// the receiver takes.
    template <class Owner, class F> auto guard(Owner* owner, F function);

    /// Subscribes the handler for the rest of the showing. A handler that this showing has already subscribed to
    /// the signal is not subscribed twice.
    template <class... Args> void on(SignalAny<Args...>& signal, const std::type_identity_t<Handler<Args...>>& handler)
    {
        subscribe(signal, handler, false);
    }
    template <class... Args> void on(SignalMax<Args...>& signal, const std::type_identity_t<Handler<Args...>>& handler)
    {
        subscribe(signal, handler, false);
    }
    /// The next send only, within the showing; the handler leaves the signal before it is called.
    template <class... Args>
    void once(SignalAny<Args...>& signal, const std::type_identity_t<Handler<Args...>>& handler)
    {
        subscribe(signal, handler, true);
    }
    template <class... Args>
    void once(SignalMax<Args...>& signal, const std::type_identity_t<Handler<Args...>>& handler)
    {
        subscribe(signal, handler, true);
    }
    /// Listens to a display object for the rest of the showing (or until the object dies).
    template <class Target, class E>
    void listen(Target* target, const gpu::EventType<E>& type, const typename gpu::EventType<E>::Listener& listener)
    {
        target->addEventListener(type, listener);
        atClose(unowned([target = Weak<Target>(target), &type, listener] {
            if (const Ref<Target> alive = target.lock())
                alive->removeEventListener(type, listener);
        }));
    }
    template <class Target, class E>
    void listen(const Ref<Target>& target, const gpu::EventType<E>& type,
                const typename gpu::EventType<E>::Listener& listener)
    {
        listen(target.get(), type, listener);
    }

    /// An animation that the end of the showing stops where it is.
    void play(const Ref<tween::Animation>& animation);
    /// A delayed call that the end of the showing cancels; its handle can cancel it sooner.
    tween::DelayedCall delayedCall(double seconds, const Handler<>& handler);

    /// Runs `ending` when the showing ends: the way to tie to a showing what is neither a signal nor a listener.
    void atClose(const Handler<>& ending);

private:
    /// What owns the handlers of one opening. A handler holds its owner while it is being called, so a showing that
    /// ends inside one of its own handlers leaves its token alive until that call returns: `closed` keeps the others
    /// silent meanwhile. The handlers only run while the token lives, so they may point at it.
    struct Token final : Object {
        bool closed = false;
    };

    struct Subscription {
        const void* signal;
        HandlerBase handler;
        /// Hand the guarded handler to the signal at that address, which is alive whenever they are called.
        Handler<> add;
        Handler<> remove;
    };

    const Ref<Token>& token();
    const Subscription* findSubscription(const void* signal, const HandlerBase& handler) const;
    void forget(const void* signal, const HandlerBase& handler);

    /// The guarded handler is made once a showing and handed to the signal's own duplicate test, which also tells a
    /// signal from a later one at the same address.
    template <class S, class... Args> void subscribe(S& signal, const Handler<Args...>& handler, bool once)
    {
        if (!handler)
            return;
        if (const Subscription* held = findSubscription(&signal, handler))
            return held->add();
        const Handler<Args...> guarded =
            once ? Handler<Args...>(token(),
                                    [this, opening = token().get(), held = &signal, handler](Args... args) {
                                        if (opening->closed)
                                            return;
                                        if (const Subscription* found = findSubscription(held, handler)) {
                                            const Handler<> remove = found->remove;
                                            forget(held, handler);
                                            remove();
                                        }
                                        handler(args...);
                                    })
                 : guard(handler);
        _subscriptions.push_back({&signal, handler,
                                  unowned([&signal, guarded] { signal.addHandlerIfNotExists(guarded); }),
                                  unowned([&signal, guarded] { signal.removeHandler(guarded); })});
        _subscriptions.back().add();
    }

    ShowingScope* _within = nullptr;
    const gpu::DisplayObject* _part = nullptr;
    Ref<Token> _token;
    std::vector<Subscription> _subscriptions;
    std::vector<Handler<>> _endings;
    /// Only those still pending are kept, so that a call that reschedules itself all through a showing takes one.
    std::vector<tween::DelayedCall> _calls;
};

/// A screen's UI, a dialog or a panel: what has a showing that the panels shown inside it join.
class ShowingHolder {
public:
    virtual ShowingScope& showing() = 0;
    /// The showing of the nearest holder that `part` is shown in, or null.
    static ShowingScope* around(const gpu::DisplayObject& part);

protected:
    ~ShowingHolder() = default;
};

/// A panel with a load and a clear of its own, shown in a screen, a dialog or another panel. Its showing ends at its
/// clear(), in the middle of its holder's showing too, and with its holder's showing, so a panel that nobody clears
/// stops with the screen or dialog around it. Subclasses release their content in clearPanel().
template <class Base> class ShowingPanel : public Base, public ShowingHolder {
public:
    using Base::Base;

    ShowingScope& showing() final { return _showing; }
    // Some bases have a virtual clear() and others a plain one, so no `override` fits them all.
    void clear() // NOLINT(modernize-use-override)
    {
        _showing.close();
        clearPanel();
    }

protected:
    virtual void clearPanel() {}

private:
    ShowingScope _showing{static_cast<const gpu::DisplayObject&>(*this)};
};

namespace detail {

/// What ShowingScope::guard(owner, function) gives until it meets the handler type that it is to be.
template <class Owner, class F> struct GuardedCall {
    ShowingScope* scope;
    Owner* owner;
    F function;

    template <class... Args> operator Handler<Args...>() const
    {
        return scope->guard(Handler<Args...>(owner, function));
    }
};

} // namespace detail

template <class Owner, class F> auto ShowingScope::guard(Owner* owner, F function)
{
    return detail::GuardedCall<Owner, F>{this, owner, std::move(function)};
}

} // namespace mq
