#pragma once

#include "game/screens/BaseScreenUI.h"
#include "game/screens/cardInfo/ui/CardActionsPanel.h"
#include "game/screens/cardInfo/ui/CardInfoScreenDescription.h"
#include "game/screens/cardInfo/ui/CardLevelUpPanel.h"
#include "game/screens/cardInfo/ui/InfoCardItem.h"
#include "game/screens/cardInfo/ui/StatsPanel.h"
#include "game/screens/tutorial/HintTargets.h"

namespace mq::display {
class TBArmature;
}

namespace mq::tween {
class Timeline;
}

namespace mq::game {

struct EnterFrameEvent;

/// A card's picture, description and stats. An upgrade clears them away for a show in which the card flips over, and
/// the next tap leaves the screen.
class CardInfoScreenUI final : public BaseScreenUI, public IUpgradeHintTarget {
public:
    /// The upgrade has been sent to the server.
    Signal onCardUpgradeClick;

    /// `readOnly` makes it a preview: default-level stats, and nothing to upgrade or use.
    void setCard(Ref<CardData> card, bool readOnly);
    void load() override;
    void clear() override;

    Ref<CustomButton> upgrateBtn() const override { return _bottomPanel->upgradeButton(); }
    Ref<CardData> shownCard() const override { return _card; }
    Signal& cardUpgradeClickSignal() override { return onCardUpgradeClick; }

    // What the transitions move.
    const Ref<InfoCardItem>& cardItem() const { return _cardItem; }
    const Ref<display::TBArmature>& cardArmature() const { return _cardArmature; }
    const Ref<CardInfoScreenDescription>& cardDescription() const { return _cardDescription; }
    const Ref<StatsPanel>& statsPanel() const { return _statsPanel; }
    const Ref<CardActionsPanel>& bottomPanel() const { return _bottomPanel; }
    const Ref<CardLevelUpPanel>& levelUpContainerUI() const { return _levelUpContainer; }

private:
    void init() override;
    void buildCard();
    void updateLayout() override;
    void layOutInfo();
    Point layOutLevelUp();

    void use();
    void upgrade();
    void startShow();
    void advanceCard(const EnterFrameEvent& frame);
    void onCardFrame(const std::string& label);
    /// An upgrade whose answer was lost comes with the server's state after the reconnect, when the card may have
    /// turned already.
    void onLevelChanged();
    void awaitEndingTap();
    void onStageTouch(gpu::TouchEvent& event);

    Ref<CardData> _card;
    bool _isReadOnly = false;

    Ref<gpu::Sprite> _infoBlock;
    Ref<CardInfoScreenDescription> _cardDescription;
    Ref<CardActionsPanel> _bottomPanel;
    Ref<StatsPanel> _statsPanel;
    Ref<CardContainer> _cardContainer;
    Ref<display::TBArmature> _cardArmature;
    Ref<InfoCardItem> _cardItem;
    Ref<gpu::Image> _cardBack;
    Ref<CardLevelUpPanel> _levelUpContainer;

    /// There from the upgrade until the screen is left.
    Ref<tween::Timeline> _show;
    int _playerLevelBefore = 0;
    /// The tap that ends the upgrade.
    ShowingScope _endingTap{showing()};
};

} // namespace mq::game
