#pragma once

#include <set>
#include <string>
#include <vector>

namespace mq {

/// A tally of the addresses that cached files have dealt with. It gives the preload its progress, and catches an
/// address being fetched twice.
class CachedFileDebugger {
public:
    /// Fetches asked for.
    static CachedFileDebugger& gets();
    /// Attempts on the device and on the server.
    static CachedFileDebugger& cache();
    static CachedFileDebugger& server();
    /// Copies stored.
    static CachedFileDebugger& save();
    /// Fetches answered.
    static CachedFileDebugger& callbacks();

    static int startedCount() { return gets().count(); }
    static int endedCount() { return callbacks().count(); }
    static std::vector<std::string> getUnfinished();

    explicit CachedFileDebugger(std::string name) : _name(std::move(name)) {}

    /// Throws for an address that is there already, unless it is one of the few that are fetched repeatedly.
    void add(const std::string& url);
    const std::string& name() const { return _name; }
    int count() const { return static_cast<int>(_urls.size()); }
    const std::set<std::string>& content() const { return _urls; }

private:
    std::string _name;
    std::set<std::string> _urls;
};

} // namespace mq
