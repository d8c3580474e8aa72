#pragma once

#include "platform/core/Value.h"

namespace mq::sapi {

/// Where the socket service hands pushed events. Until one is created they are dropped.
class EventReciever : public Object {
public:
    /// The receiver created last.
    static inline Ref<EventReciever> instance;

    /// Takes {"event": name, "response": {"__id": number, …}}.
    virtual void recieveEvent(const Value& message) = 0;

protected:
    void init() override { instance = this; }
};

} // namespace mq::sapi
