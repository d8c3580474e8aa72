#pragma once

#include "game/GUI/windows/WindowKinds.h"
#include "game/windows/FramedWindow.h"

namespace mq::game {

class LabeledInput;

/// Where a clan's leader writes a letter to all its members. The opener sends it.
class ClanDeliveryWindow final : public FramedWindow, public IClanDeliveryWindow {
public:
    void load(const LetterAnswer& callback) override;

private:
    void init() override;
    Ref<LabeledInput> addInput(Point plateSize, Point inputSize, int maxChars);
    void onSendClick();
    void onCancelClick();

    std::string _defaultTitle;
    std::string _defaultMessage;
    Ref<LabeledInput> _titleInput;
    Ref<LabeledInput> _messageInput;
    LetterAnswer _callback;
};

} // namespace mq::game
