#pragma once

#include "game/screens/cardInfo/ui/AbilityPanelUpgradeBtnContent.h"

namespace mq::game {

class CardData;

/// The face of the pop-up's first button: the price of an upgrade that is ready, otherwise "Info".
class UpdateButtonContent final : public gpu::Sprite {
public:
    void load(const CardData& card);

private:
    void init() override;

    Ref<gpu::Sprite> _infoLook;
    Ref<AbilityPanelUpgradeBtnContent> _upgradeLook;
};

} // namespace mq::game
