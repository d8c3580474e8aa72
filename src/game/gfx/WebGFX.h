#pragma once

#include "game/gfx/MainGFX.h"

namespace mq::game {

/// Downloads assets with the application's content loader, and keeps no copies.
class WebGFX final : public MainGFX {
public:
    static constexpr std::string_view METHOD = "web_download";

private:
    void performLoad(const std::string& url) override;
};

} // namespace mq::game
