#pragma once

#include "platform/core/Handler.h"
#include "platform/core/Value.h"
#include "root/view/RootSkin.h"

namespace mq::app {

/// What the launcher needs of the place where the program runs.
class IBaseRootPAPI {
public:
    /// Takes the launch parameters, or else an error text.
    using StartVarsHandler = Handler<const Value&, const std::optional<std::string>&>;

    virtual ~IBaseRootPAPI() = default;

    virtual std::string code() const = 0;
    /// Whether the root sprite itself is a target of the pointer; its children always are.
    virtual bool getMouseEnabledPolicy() const = 0;
    virtual int getBaseWidth() const = 0;
    virtual int getBaseHeight() const = 0;
    virtual RootSkin getRootSkin() const = 0;

    /// There is room for one handler.
    virtual void startTrackingBaseResize(const Handler<>& handler) = 0;
    virtual void stopTrackingBaseResize() = 0;

    /// Answers once, or ends in an uncaught error.
    virtual void getStartVars(const StartVarsHandler& resultCallback) = 0;
};

} // namespace mq::app
