#pragma once

namespace mq::game {

/// A screen or a dialog, as the back stack sees it.
class IBackStackObject {
public:
    virtual ~IBackStackObject() = default;

    /// True when the stack may leave it; false when it has handled the step itself, or refuses it.
    virtual bool tryBack() = 0;
};

} // namespace mq::game
