#pragma once

namespace mq {

/// Runs a closure when the scope ends, by return or by exception.
template <class F> class [[nodiscard]] ScopeExit {
public:
    explicit ScopeExit(F action) : _action(static_cast<F&&>(action)) {}
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;
    ~ScopeExit() { _action(); }

private:
    F _action;
};

} // namespace mq
