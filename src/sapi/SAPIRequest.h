#pragma once

#include "platform/core/Value.h"

namespace mq::sapi {

class StatisticReport;

/// One server call: a method and its parameters. Copies share the parameter object.
class SAPIRequest {
public:
    std::string method;

    /// A filter becomes the parameter "filter".
    explicit SAPIRequest(std::string method = {}, Value params = {}, Value filter = {});

    /// An object, or absent.
    const Value& params() const { return _params; }
    /// Null and absent values are stored as "".
    void setParam(std::string_view key, Value value);
    void clearParam(std::string_view key);

private:
    friend class StatisticReporter;

    Value _params;
    /// Set when the call's timing is to be reported.
    Ref<StatisticReport> _timing;
};

} // namespace mq::sapi
