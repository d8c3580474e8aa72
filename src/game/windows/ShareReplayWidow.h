#pragma once

#include "game/GUI/windows/WindowKinds.h"
#include "game/windows/MessageEntryWindow.h"

namespace mq::game {

/// Asks for a comment on a replay that goes to the clan's chat. The back key closes it without an answer.
class ShareReplayWidow final : public MessageEntryWindow, public IShareReplayWindow {
public:
    void load(const TextAnswer& callback) override;

private:
    void init() override;
    void onCancelClick() override;
    void onConfirmClick() override;

    TextAnswer _callback;
};

} // namespace mq::game
