/*
 * Compares handlers and runs them through an untyped call, which does nothing for an empty handler
 * or a dead owner and otherwise holds owner and closure until it returns.
 */
#include "platform/core/Handler.h"

namespace mq {

bool HandlerBase::operator==(const HandlerBase& other) const
{
    // _function stays zero for a stored closure, so there the shared closure lifetime decides; for
    // plain and member functions the bytes of the pointer do.
    return _owner.lifetime() == other._owner.lifetime() && _closure.lifetime() == other._closure.lifetime() &&
           std::memcmp(_function, other._function, sizeof _function) == 0;
}

bool HandlerBase::isOwnedBy(const Object* owner) const
{
    return owner && _owner.lifetime() == detail::lifetimeOf(owner);
}

void HandlerBase::invoke(void* const* arguments) const
{
    if (!*this)
        return;
    // The call may release the owner or overwrite this very handler.
    const detail::Hold<true> owner(_owner.lifetime());
    const detail::Hold<true> closure = _closure;
    _thunk(*this, arguments);
}

} // namespace mq
