#pragma once

#include "root/RootModule.h"

namespace mq::app {

/// The launcher on a device, which has files: it reads the developer's "env.cfg" and logs failed cache writes.
class DeviceRootModule : public RootModule {
protected:
    void init() override;

    /// The parsed file, not yet checked; absent when there is none that can be read.
    const Value& configFile() const { return _configFile; }

private:
    Value _configFile;
};

} // namespace mq::app
