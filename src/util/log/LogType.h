#pragma once

#include <cstdint>
#include <string>

namespace mq {

/// A kind of log entry, and how the viewer and the export show it.
struct LogType {
    enum Key { LIBRARY, NORMAL, WARNING, ERROR, EVENT, SAPI, PAPI };

    static int sortByKey(const LogType& a, const LogType& b) { return (a.key > b.key) - (a.key < b.key); }

    /// On the viewer's filter button.
    std::string title;
    /// Before an entry's text in the viewer.
    std::string inTextTitle;
    /// The type column of a log line, always six characters.
    std::string fileTitle;
    int key = NORMAL;
    std::uint32_t color = 0;
    std::uint32_t bgColor = 0;
};

} // namespace mq
