#pragma once

#include "app/utils/IMessageBoxManager.h"
#include "platform/vector/Sprite.h"
#include "platform/vector/TextField.h"

namespace mq::app {

/// The frame's plain box: a title, a message and a row of buttons. A click only calls back; it does not close the box.
class BaseAppMessageBox final : public vec::Sprite {
public:
    struct Options {
        /// Adds a close button, which calls back with the index -1.
        bool allowContinue = true;
        bool allowSelectText = false;
        /// These bound the message only: a long title or row of buttons widens the box.
        int maxWidth = 200;
        int maxHeight = 200;
    };

    BaseAppMessageBox(MessageBoxContent content, Options options) : _content(std::move(content)), _options(options) {}

    /// Builds the box; call it once.
    void load();
    void cleanup() { _content = {}; }

    int baseWidth() const { return _maxContentWidth + 2 * SPACING; }
    int baseHeight() const { return _contentHeight + SPACING; }

private:
    static constexpr int SPACING = 5;
    static constexpr int CLOSE_BTN_SIZE = 16;

    void addTitle();
    void addMessage();
    void addCloseButton();
    void addActionButtons();
    Ref<vec::Sprite> addButton(int index);
    void makeRoomFor(const vec::DisplayObject& child);
    void drawBackground();
    void layOut();
    int centeredX(double childWidth) const;

    MessageBoxContent _content;
    Options _options;
    int _maxContentWidth = 0;
    int _contentHeight = 0;
    int _actionButtonsWidth = 0;
    Ref<vec::TextField> _titleTF;
    Ref<vec::TextField> _messageTF;
    Ref<vec::Sprite> _closeBTN;
    std::vector<Ref<vec::Sprite>> _actionButtons;
};

} // namespace mq::app
