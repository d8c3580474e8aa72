#pragma once

#include "app/project/MainPreloadScreen.h"
#include "util/content/cache/CachedFileDebugger.h"

namespace mq::app {

/// Half of its bar is the loading chain, and half the files fetched through the device's cache.
class DevicePreloadScreen final : public MainPreloadScreen {
public:
    /// The number of files that counts as all of them.
    static constexpr double TO_LOAD = 48;

private:
    double getDownloadProgress() const override { return CachedFileDebugger::endedCount() / TO_LOAD; }
    double getDownloadMaxProgress() const override { return 1; }
};

} // namespace mq::app
