#include "game/screens/cards/ui/UpdateButtonContent.h"

#include "game/data/CardData.h"

namespace mq::game {

void UpdateButtonContent::init()
{
    _infoLook = create<gpu::Sprite>();
    ScreenLabels().addText(*_infoLook, "buttons.info", 52);
    _upgradeLook = create<AbilityPanelUpgradeBtnContent>();
}

void UpdateButtonContent::load(const CardData& card)
{
    // A hidden look would still count when the button centres its face.
    removeChildren();
    if (card.isReadyForUpgrade())
        addChild(_upgradeLook)->setUpdatePrice(card.upgradePriceGoldValue());
    else
        addChild(_infoLook);
}

} // namespace mq::game
