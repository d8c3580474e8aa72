#pragma once

#include <string>

namespace mq::battle {

/// Receives the battle's diagnostic lines. Whoever holds a world decides where they go.
class ILogicLogger {
public:
    virtual ~ILogicLogger() = default;
    virtual void writeLine(const std::string& line) = 0;
};

class EmptyLogger : public ILogicLogger {
public:
    void writeLine(const std::string&) override {}
};

} // namespace mq::battle
