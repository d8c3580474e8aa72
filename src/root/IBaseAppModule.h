#pragma once

#include "platform/core/Handler.h"

#include <string>

namespace mq::app {

/// What the launcher hands over to. Its project and platform must be the launcher's.
class IBaseAppModule {
public:
    virtual ~IBaseAppModule() = default;

    virtual std::string projectName() const = 0;
    virtual std::string platformCode() const = 0;

    virtual void initialize(const Handler<>& onDone) = 0;
    /// Called once, when initialize() is done.
    virtual void start() = 0;
};

} // namespace mq::app
