#pragma once

#include "root/papi/IBaseRootPAPI.h"

namespace mq::app {

/// The launcher's platform API for a program that fills its stage, less the source of the launch parameters.
class BaseIFrameRootPAPI : public Object, public IBaseRootPAPI {
public:
    BaseIFrameRootPAPI(std::string code, RootSkin skin) : _code(std::move(code)), _skin(skin) {}

    std::string code() const override { return _code; }
    bool getMouseEnabledPolicy() const override { return false; }
    int getBaseWidth() const override;
    int getBaseHeight() const override;
    RootSkin getRootSkin() const override { return _skin; }
    void startTrackingBaseResize(const Handler<>& handler) override;
    void stopTrackingBaseResize() override;

private:
    std::string _code;
    RootSkin _skin;
    Handler<> _resizeHandler;
};

} // namespace mq::app
