#pragma once

#include "platform/core/Handler.h"

#include <string>
#include <vector>

namespace mq::app {

/// Shows the box that the fatal-error manager has composed. All texts are plain.
class IFatalErrorMessageVisualizator {
public:
    virtual ~IFatalErrorMessageVisualizator() = default;

    /// `actionCallback` takes the index of the chosen action; `data` is the error's code.
    virtual void showFatalErrorMessage(const std::string& title, const std::string& message, bool allowSelectText,
                                       const std::vector<std::string>& actions, const Handler<int>& actionCallback,
                                       const std::string& data) = 0;
};

} // namespace mq::app
