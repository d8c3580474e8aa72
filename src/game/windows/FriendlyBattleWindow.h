#pragma once

#include "game/GUI/windows/WindowKinds.h"
#include "game/windows/MessageEntryWindow.h"

namespace mq::game {

struct ArenaLibItem;

/// Composes the offer of a friendly battle: a message, and one of the arenas that the player has reached.
class FriendlyBattleWindow final : public MessageEntryWindow, public IFriendlyBattleWindow {
public:
    void load(const Handler<bool>& onClosed, const OfferAnswer& onRequestDone) override;
    void close() override;

private:
    void init() override;
    void addArenaRow();
    void addHint();
    void selectArena(int index);
    void onCancelClick() override { close(); }
    void onConfirmClick() override;

    Ref<gpu::Image> _arenaBox;
    Ref<display::NativeTextArea> _arenaTitle;
    Ref<CustomButton> _previous;
    Ref<CustomButton> _next;
    Ref<CustomButton> _info;

    std::vector<Ref<ArenaLibItem>> _arenas;
    int _selected = 0;
    bool _isOpen = false;
    bool _isSent = false;
    Handler<bool> _onClosed;
    OfferAnswer _onRequestDone;
};

} // namespace mq::game
