#pragma once

#include "game/windows/FramedWindow.h"

namespace mq::game {

class LabeledInput;

/// The frame of the dialogs that ask for one short message: a title, a description, the box and two buttons.
class MessageEntryWindow : public FramedWindow {
protected:
    struct Form {
        int height;
        std::string title;
        const char* descriptionKey;
        const char* cancelKey;
        const char* confirmKey;
        /// Above the description and above the box.
        int gap = 20;
    };

    void build(const Form& form);
    virtual void onCancelClick() = 0;
    virtual void onConfirmClick() = 0;

    Ref<LabeledInput> _input;
};

} // namespace mq::game
