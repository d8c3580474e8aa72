#pragma once

#include "platform/core/Ref.h"

#include <vector>

namespace mq::gpu {

class IAnimatable {
public:
    virtual ~IAnimatable() = default;
    virtual void advanceTime(double seconds) = 0;
};

/// Advances animated objects once a frame, in the order they were added. It does not keep them alive.
class Juggler : public Object {
public:
    /// An object added twice is held once; one added during a frame starts with the next.
    void add(const Weak<IAnimatable>& object);
    void remove(const IAnimatable* object);
    bool contains(const IAnimatable* object) const;

    /// What an object throws goes to the uncaught-error listeners, and the others still advance.
    void advanceTime(double seconds);

private:
    std::vector<Weak<IAnimatable>> _objects;
};

} // namespace mq::gpu
