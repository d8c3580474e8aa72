#pragma once

#include "game/screens/BaseScreenUI.h"
#include "platform/gpu/Image.h"

namespace mq::display {
class HitArea;
}

namespace mq::game {

class CustomButton;
class RequestCardsPanel;

/// The card request screen: a title bar with the Info button, the list of cards to ask for, and the back button.
class RequestCardsUI final : public BaseScreenUI {
public:
    /// The title of the Info hint, which the catalogue does not hold.
    static constexpr const char* CAPACITY_TITLE = "Request capacity in Arena ";

    void load() override;
    void clear() override;
    void resize(int width, int height, bool fitHeight) override;

    const Ref<RequestCardsPanel>& cardsPanels() const { return _cardsPanel; }
    const Ref<CustomButton>& infoButton() const { return _infoButton; }

protected:
    void updateLayout() override;

private:
    void init() override;
    void onInfoClick();
    void keepPopUpAboveBackButton();

    Ref<display::HitArea> _hitArea;
    Ref<RequestCardsPanel> _cardsPanel;
    Ref<gpu::Image> _titleBar;
    Ref<display::NativeTextArea> _title;
    Ref<CustomButton> _infoButton;
    /// In pixels.
    int _stageHeight = 0;
};

} // namespace mq::game
