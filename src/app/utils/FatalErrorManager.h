#pragma once

#include "app/utils/IFatalErrorMessageVisualizator.h"
#include "util/IFatalErrorManager.h"

namespace mq::app {

/// Shows the fatal error through whichever message-box manager is in place at that moment.
class AppFatalErrorMessageVisualizator final : public IFatalErrorMessageVisualizator {
public:
    void showFatalErrorMessage(const std::string& title, const std::string& message, bool allowSelectText,
                               const std::vector<std::string>& actions, const Handler<int>& actionCallback,
                               const std::string& data) override;
};

/// Logs the first fatal error and composes its box: support for a banned player, the raw error for an administrator,
/// and a restart where that can help.
class FatalErrorManager final : public IFatalErrorManager {
public:
    void triggerFatalError(const ErrorProxy& error, const DataProxy& details = {}) override;
    bool fatalErrorWasTiggered() const override { return _fatalErrorWasTiggered; }

    Ref<IFatalErrorMessageVisualizator> fatalErrorVisualizator() const override { return _visualizator; }
    void setFatalErrorVisualizator(Ref<IFatalErrorMessageVisualizator> visualizator) override
    {
        _visualizator = std::move(visualizator);
    }

private:
    void showBox(const ErrorProxy& error, const DataProxy& details) const;

    Ref<IFatalErrorMessageVisualizator> _visualizator = create<AppFatalErrorMessageVisualizator>();
    bool _fatalErrorWasTiggered = false;
};

} // namespace mq::app
