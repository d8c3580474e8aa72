#pragma once

#include "game/GUI/windows/WindowKinds.h"
#include "game/windows/MessageEntryWindow.h"

namespace mq::game {

/// Asks for the message of a request to join a clan. What was typed stays for the next opening.
class JoinClanWindow final : public MessageEntryWindow, public IJoinClanWindow {
public:
    void load(const std::string& clanName, const TextAnswer& callback) override;

private:
    void init() override;
    void onCancelClick() override;
    void onConfirmClick() override;

    TextAnswer _callback;
};

} // namespace mq::game
