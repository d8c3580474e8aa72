#pragma once

#include <string>
#include <vector>

namespace mq::app {

/// The log of the time before the application has one (`RootSYS::logger`).
class IRootLogger {
public:
    virtual ~IRootLogger() = default;

    virtual void write(const std::string& text) = 0;
    virtual const std::vector<std::string>& strings() const = 0;
};

/// Keeps every line, with the time it was written at.
class RootLogger final : public IRootLogger {
public:
    void write(const std::string& text) override;
    const std::vector<std::string>& strings() const override { return _strings; }

private:
    std::vector<std::string> _strings;
};

/// Writes to the launcher's log while there is one.
void rootLog(const std::string& text);

} // namespace mq::app
