#pragma once

#include "platform/core/Ref.h"

#include <cstring>

namespace mq {

/// What all handlers share whatever their arguments: owner, identity and an untyped call.
class HandlerBase {
public:
    /// False when empty or when the owner has died.
    explicit operator bool() const { return _thunk && (!_owner.lifetime() || _owner.alive()); }

    /// The same member function of the same owner, the same free function, or a copy of the same closure.
    bool operator==(const HandlerBase& other) const;
    bool isOwnedBy(const Object* owner) const;

    /// `arguments` points at one value for each argument of the Handler that this was made as.
    void invoke(void* const* arguments) const;

protected:
    using Thunk = void (*)(const HandlerBase&, void* const*);

    template <class T> static detail::Lifetime* lifetimeOf(const Ref<T>& ref) { return ref._hold.lifetime(); }

    Thunk _thunk = nullptr;
    /// The owner of a member function, or the stored closure.
    void* _target = nullptr;
    unsigned char _function[2 * sizeof(void*)] = {};
    detail::Hold<false> _owner;
    detail::Hold<true> _closure;
};

namespace detail {

/// Calls a function with the longest prefix of the arguments that it accepts.
template <class... Taken> struct PrefixCall {
    template <class F> static constexpr bool accepts = requires(F& function, Taken&... taken) { function(taken...); };

    template <class F, class Next, class... Rest> static constexpr bool acceptsMore()
    {
        using Longer = PrefixCall<Taken..., Next>;
        if constexpr (Longer::template accepts<F>)
            return true;
        else if constexpr (sizeof...(Rest) > 0)
            return Longer::template acceptsMore<F, Rest...>();
        else
            return false;
    }

    template <class F> static void call(F& function, Taken&... taken) { function(taken...); }

    template <class F, class Next, class... Rest>
    static void call(F& function, Taken&... taken, Next& next, Rest&... rest)
    {
        if constexpr (acceptsMore<F, Next, Rest...>())
            PrefixCall<Taken..., Next>::call(function, taken..., next, rest...);
        else
            function(taken...);
    }
};

template <class F, class... Args, std::size_t... Index>
void callUnpacked(F& function, [[maybe_unused]] void* const* arguments, std::index_sequence<Index...>)
{
    using Call = PrefixCall<std::remove_reference_t<Args>...>;
    if constexpr (Call::template accepts<F>)
        function(*static_cast<std::remove_reference_t<Args>*>(arguments[Index])...);
    else
        PrefixCall<>::call(function, *static_cast<std::remove_reference_t<Args>*>(arguments[Index])...);
}

template <class Owner, class Method> struct BoundMethod {
    Owner* owner;
    Method method;

    template <class... Args> auto operator()(Args&... args) const -> decltype(void((owner->*method)(args...)))
    {
        (owner->*method)(args...);
    }
};

template <class... Types> struct TypeList {};

template <class Prefix, class Whole> constexpr bool isPrefix = false;
template <class... Whole> constexpr bool isPrefix<TypeList<>, TypeList<Whole...>> = true;
template <class First, class... Prefix, class... Whole>
constexpr bool isPrefix<TypeList<First, Prefix...>, TypeList<First, Whole...>> =
    isPrefix<TypeList<Prefix...>, TypeList<Whole...>>;

/// A closure that needs no owner; see unowned().
template <class F> struct Unowned {
    F function;
};

/// The addresses of a call's arguments, in the form that HandlerBase::invoke takes.
template <std::size_t Count> struct ArgumentList {
    template <class... Args>
    explicit ArgumentList(Args&... args) : addresses{const_cast<void*>(static_cast<const void*>(&args))...}
    {
    }

    void* addresses[Count + 1];
};

} // namespace detail

/// The game's one callback type: a weak owner plus a member function or a closure.
///
///     button->onClick.addHandler({this, &Shop::buy});
///     loader->load(url, {this, [this, slot](const Bytes& data) { fill(slot, data); }});
///
/// It falls silent when the owner dies and holds the owner for the length of a call. The function may take fewer
/// arguments than are sent. Calling an empty handler does nothing.
template <class... Args> class Handler : public HandlerBase {
public:
    Handler() = default;
    Handler(std::nullptr_t) {}

    template <class Owner, class F>
        requires std::is_convertible_v<Owner*, const Object*>
    Handler(Owner* owner, F function)
    {
        bind(owner, detail::lifetimeOf(owner), function);
    }

    template <class Owner, class F> Handler(const Ref<Owner>& owner, F function)
    {
        bind(owner.get(), lifetimeOf(owner), function);
    }

    /// A free or static function, or a lambda that captures nothing.
    template <class F>
        requires(std::is_function_v<std::remove_pointer_t<F>> || std::is_empty_v<F>)
    Handler(F function)
    {
        if constexpr (std::is_pointer_v<F>) {
            std::memcpy(_function, static_cast<const void*>(&function), sizeof function);
            _thunk = &callFunction<F>;
        } else {
            store(function);
        }
    }

    template <class F> Handler(detail::Unowned<F> closure) { store(closure.function); }

    /// A handler of fewer arguments serves as it is, and keeps its identity.
    template <class... Fewer>
        requires detail::isPrefix<detail::TypeList<Fewer...>, detail::TypeList<Args...>>
    Handler(const Handler<Fewer...>& other) : HandlerBase(other)
    {
    }

    void operator()(Args... args) const { invoke(detail::ArgumentList<sizeof...(Args)>(args...).addresses); }

private:
    template <class Owner, class F> void bind(Owner* owner, detail::Lifetime* lifetime, F& function)
    {
        if (!owner)
            detail::throwEmptyRef();
        _owner = detail::Hold<false>(lifetime);
        if constexpr (std::is_member_function_pointer_v<F>) {
            static_assert(sizeof function <= sizeof _function);
            std::memcpy(_function, static_cast<const void*>(&function), sizeof function);
            _target = const_cast<void*>(static_cast<const void*>(owner));
            _thunk = &callMethod<Owner, F>;
        } else {
            store(function);
        }
    }

    template <class F> void store(F& function)
    {
        _target = static_cast<void*>(new F(static_cast<F&&>(function)));
        _closure = detail::adoptPlain(_target, [](void* closure) { delete static_cast<F*>(closure); });
        _thunk = &callClosure<F>;
    }

    template <class F> static void call(F& function, void* const* arguments)
    {
        detail::callUnpacked<F, Args...>(function, arguments, std::index_sequence_for<Args...>());
    }

    template <class Owner, class Method> static void callMethod(const HandlerBase& self, void* const* arguments)
    {
        detail::BoundMethod<Owner, Method> bound{static_cast<Owner*>(self.*&Handler::_target), nullptr};
        std::memcpy(&bound.method, self.*&Handler::_function, sizeof bound.method);
        call(bound, arguments);
    }

    template <class F> static void callFunction(const HandlerBase& self, void* const* arguments)
    {
        F function;
        std::memcpy(static_cast<void*>(&function), self.*&Handler::_function, sizeof function);
        call(function, arguments);
    }

    template <class F> static void callClosure(const HandlerBase& self, void* const* arguments)
    {
        call(*static_cast<F*>(self.*&Handler::_target), arguments);
    }
};

/// Marks a capturing closure as needing no owner, because what it captures is owned by it or outlives it.
template <class F> detail::Unowned<F> unowned(F function)
{
    return {static_cast<F&&>(function)};
}

} // namespace mq
