#pragma once

#include "app/sapi/BinaryFile.h"
#include "game/gfx/MainGFX.h"

namespace mq::game {

/// Loads assets through the device's cache.
class DeviceGFX final : public MainGFX {
private:
    void performLoad(const std::string& url) override { _file->getContent(url, {this, &DeviceGFX::onContentLoaded}); }

    const Ref<app::BinaryFile> _file = create<app::BinaryFile>();
};

} // namespace mq::game
