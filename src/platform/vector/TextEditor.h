#pragma once

#include "platform/runtime/Runtime.h"
#include "platform/vector/TextField.h"

namespace mq::vec {

/// What the mouse and the keyboard do to the text field that has the focus: selecting and copying, and in an input
/// field typing, deleting and pasting. It lasts as long as the focus.
class TextEditor : public Object {
public:
    explicit TextEditor(Ref<TextField> field) : _field(std::move(field)) {}

    /// The field has lost the focus.
    void end();

    void handleMouse(const runtime::MouseEvent& event);
    void handleKey(const runtime::KeyEvent& event);
    void type(const std::string& text);

private:
    void init() override;

    void handleShortcut(runtime::Key key);
    /// Where a key of movement takes the caret; nothing for other keys.
    std::optional<int> caretAfter(runtime::Key key, bool isExtending) const;
    void moveCaret(int position, bool isExtending);
    /// Deletes the selection or, without one, that many characters after (or before) the caret.
    void erase(int count);
    void replace(int begin, int end, std::string_view text);
    /// What the field's limits leave of a text that is to replace the selection.
    std::string acceptedPartOf(std::string_view text) const;
    std::string selectedText() const;

    void restartBlinking();
    void blink();

    Ref<TextField> _field;
    runtime::TimerId _blinking = 0;
    bool _isDragging = false;
};

} // namespace mq::vec
