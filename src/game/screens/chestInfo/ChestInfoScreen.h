#pragma once

#include "game/screens/BaseScreen.h"
#include "game/screens/BaseScreenUI.h"
#include "game/screens/ScreenInputs.h"
#include "platform/gpu/Image.h"

namespace mq::game {

class ButtonPanel;
class ChestInfoDescription;
class ChestInfoTitle;

class ChestInfoScreenUI final : public BaseScreenUI {
public:
    /// Exactly one of the three is given. An arena's chest offers no action.
    void loadChest(const Ref<ChestLibItem>& marketChest, const Ref<DefaultChest>& slotChest,
                   const Ref<ChestLibItem>& arenaChest);
    void clear() override;

    const Ref<ButtonPanel>& buttonPanel() const { return _buttonPanel; }

private:
    void init() override;
    void updateLayout() override;

    Ref<gpu::Image> _shade;
    Ref<gpu::Image> _topShade;
    Ref<ChestInfoTitle> _title;
    Ref<ChestInfoDescription> _description;
    Ref<ButtonPanel> _buttonPanel;
};

/// Shows what a chest can hold, and offers to buy it, to start unlocking it or to open it at once.
class ChestInfoScreen final : public ScreenOf<ScreenKind::ChestInfo, ChestInfoScreenUI>, public IChestInfoScreen {
public:
    void loadChest(const Ref<ChestLibItem>& marketChest, const Ref<DefaultChest>& slotChest,
                   const Ref<ChestLibItem>& arenaChest) override
    {
        ui()->loadChest(marketChest, slotChest, arenaChest);
    }
};

} // namespace mq::game
