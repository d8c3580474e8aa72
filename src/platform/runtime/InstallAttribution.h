#pragma once

#include <string>
#include <vector>

namespace mq::runtime {

/// Stands in for the device's install attribution. It keeps its reports in memory and sends nothing anywhere.
struct InstallAttribution {
    struct Event {
        std::string name;
        /// The text of a JSON object.
        std::string values;

        bool operator==(const Event&) const = default;
    };

    void trackAppLaunch() { ++launches; }
    void trackEvent(std::string name, std::string values) { events.push_back({std::move(name), std::move(values)}); }

    std::string developerKey;
    std::string appUserId;
    int launches = 0;
    std::vector<Event> events;
};

} // namespace mq::runtime
