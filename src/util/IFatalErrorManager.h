#pragma once

#include "util/DataProxy.h"
#include "util/ErrorProxy.h"

namespace mq {

namespace app {
class IFatalErrorMessageVisualizator;
}

/// Ends the game for the player with one box, which offers a restart.
class IFatalErrorManager {
public:
    virtual ~IFatalErrorManager() = default;

    /// Only the first call of the process acts. It returns at once; `details` may replace the box's texts.
    virtual void triggerFatalError(const ErrorProxy& error, const DataProxy& details = {}) = 0;
    virtual bool fatalErrorWasTiggered() const = 0;

    virtual Ref<app::IFatalErrorMessageVisualizator> fatalErrorVisualizator() const = 0;
    virtual void setFatalErrorVisualizator(Ref<app::IFatalErrorMessageVisualizator> visualizator) = 0;
};

} // namespace mq
