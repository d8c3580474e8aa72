/*
 * Declares the dialog that confirms a gold purchase: load() stores the item and the handler that
 * buy() later uses, and layOut() places the pieces made by init().
 */
#pragma once

#include "game/GUI/windows/WindowKinds.h"
#include "game/windows/FramedWindow.h"

namespace mq::gpu {
class TextField;
}

namespace mq::game {

struct MarketLibItem;

/// Asks before a pack of gold is bought with crystals.
class BuyGoldWindow final : public FramedWindow, public IBuyGoldWindow {
public:
    /// `onBought` follows the purchase's request.
    void load(const Ref<MarketLibItem>& item, const Handler<>& onBought) override;

    const Ref<MarketLibItem>& item() const { return _item; }
    const Ref<gpu::TextField>& price() const { return _price; }

private:
    void init() override;
    void layOut();
    void buy();

    Ref<MarketLibItem> _item;
    // Emptied by buy(), whether or not the order was sent.
    Handler<> _onBought;
    Ref<gpu::Image> _picture;
    Ref<display::NativeTextArea> _message;
    Ref<TextFieldButton> _cancelButton;
    Ref<CustomButton> _buyButton;
    Ref<display::NativeTextArea> _buyLabel;
    Ref<gpu::Image> _crystal;
    // Lies on the buy button's face, beside the crystal.
    Ref<gpu::TextField> _price;
};

} // namespace mq::game
