#pragma once

#include "game/module/MainGameManager.h"

namespace mq::game {

/// The game manager with the device's services: its asset cache, text entry, files, notifications and attribution.
class AndGameManager final : public MainGameManager {
    void initAttribution() override;
    void initGFX() override;
    void initFactories() override;
    void initPAPI(const Handler<>& done) override;
};

} // namespace mq::game
