#pragma once

#include "game/GUI/windows/WindowKinds.h"
#include "game/screens/cards/ui/CardLayers.h"
#include "game/windows/FramedWindow.h"

namespace mq::display {
class BitmapTextArea;
}

namespace mq::game {

class CardItem;
class ProgressBar;

/// Who gave cards to the player's last request while the player was away. Only OK closes it, and clears the record.
class CardRecievedWindow final : public FramedWindow, public ICardRecievedWindow {
public:
    static constexpr Point SIZE{1028, 845};

    /// Reads the player's pending record, once.
    void load() override;

    const Ref<CardItem>& cardItem() const { return _cardItem; }
    const Ref<display::NativeTextArea>& giversLabel() const { return _givers; }

private:
    void init() override;
    void layOut();
    void onOK();

    CardLayers _layers;
    Ref<CardItem> _cardItem;
    Ref<display::NativeTextArea> _received;
    Ref<ProgressBar> _progress;
    Ref<display::BitmapTextArea> _count;
    Ref<display::BitmapTextArea> _max;
    Ref<display::NativeTextArea> _from;
    Ref<gpu::Image> _giversBox;
    Ref<display::NativeTextArea> _givers;
    Ref<TextFieldButton> _okButton;
};

} // namespace mq::game
