#pragma once

#include "game/papi/IAttributionManager.h"
#include "platform/core/Ref.h"
#include "platform/runtime/InstallAttribution.h"

namespace mq::game {

/// Reports to the device's install attribution, beginning with the launch. The player must have been loaded.
class AndAttributionManager final : public Object, public IAttributionManager {
public:
    void setTutorComplete(int id) override;
    void setWinBattle() override;

    const runtime::InstallAttribution& extension() const { return _extension; }

private:
    void init() override;

    runtime::InstallAttribution _extension;
};

} // namespace mq::game
