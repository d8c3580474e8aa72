#pragma once

#include "platform/core/Value.h"

namespace mq::sapi {

/// The data of one statistics document, and the metric that it belongs to.
class StatisticReport {
public:
    StatisticReport& setTo(Value data, std::string metric)
    {
        _data = std::move(data);
        _metric = std::move(metric);
        return *this;
    }

    /// Left empty, it is "release".
    StatisticReport& setBuildType(std::string buildType)
    {
        _buildType = std::move(buildType);
        return *this;
    }

private:
    friend class StatisticReporter;

    Value _data;
    std::string _metric;
    std::string _buildType;
};

} // namespace mq::sapi
