#pragma once

#include <string>

namespace mq::app {

/// Shows a short plain text above everything, for a while (`AppSYS::popupMessageManager`).
class IPopupMessageManager {
public:
    virtual ~IPopupMessageManager() = default;

    virtual void show(const std::string& text, double seconds = 4) = 0;
};

} // namespace mq::app
