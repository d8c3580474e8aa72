#pragma once

#include "platform/core/Numbers.h"
#include "platform/core/Signal.h"

namespace mq::game {

/// An observable number.
class Bind {
public:
    /// Sent after a different value was stored. NaN differs from everything, itself included.
    Signal onChange;

    double value() const { return _value; }
    int intValue() const { return trunc32(_value); }

    void setValue(double value)
    {
        if (value != _value) {
            _value = value;
            onChange.send();
        }
    }
    void add(double amount) { setValue(_value + amount); }

private:
    double _value = 0;
};

} // namespace mq::game
