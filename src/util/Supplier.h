#pragma once

#include "platform/core/Handler.h"

namespace mq {

/// A Handler that gives a result: `{this, &Loader::progress}` or `{this, [this] { return …; }}`.
/// It gives `Result{}` when it is empty or its owner has died.
template <class Result> class Supplier {
public:
    Supplier() = default;
    Supplier(std::nullptr_t) {}

    /// `owner` is a pointer to an Object or a Ref.
    template <class Owner, class F> Supplier(const Owner& owner, F function)
    {
        if constexpr (std::is_member_function_pointer_v<F>)
            _fill = {owner, [object = &*owner, function](Result& result) { result = (object->*function)(); }};
        else
            _fill = {owner, [function](Result& result) { result = function(); }};
    }

    /// A free or static function, or a lambda that captures nothing.
    template <class F>
        requires(std::is_function_v<std::remove_pointer_t<F>> || std::is_empty_v<F>)
    Supplier(F function) : Supplier(unowned(function))
    {
    }

    template <class F>
    Supplier(detail::Unowned<F> closure) : _fill(unowned([closure](Result& result) { result = closure.function(); }))
    {
    }

    Result operator()() const
    {
        Result result{};
        _fill(result);
        return result;
    }

private:
    Handler<Result&> _fill;
};

} // namespace mq
