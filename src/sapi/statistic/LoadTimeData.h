#pragma once

#include "platform/core/Value.h"

namespace mq::sapi {

/// When the phases of the start-up began and ended. Stamps go in by the runtime's clock and are kept in seconds.
class LoadTimeData {
public:
    void setStartStamp(const std::string& phase, std::int64_t stamp) { _fields.set(phase + "Start", seconds(stamp)); }

    void setFinishStamp(const std::string& phase, std::int64_t stamp)
    {
        _fields.set(phase + "Finish", seconds(stamp));
        _fields.set(phase + "Time", seconds(stamp) - _fields[phase + "Start"].toNumber());
    }

    const Value& fields() const { return _fields; }

private:
    static double seconds(std::int64_t stamp) { return static_cast<double>(stamp) * 0.001; }

    Value _fields = Value::object();
};

} // namespace mq::sapi
