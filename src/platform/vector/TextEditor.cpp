/*
 * Turns mouse and key events into changes of one text field's selection and text. Presses, drags
 * and movement keys end in moveCaret(), which sets the selection and restarts the blinking. Typed
 * and pasted text goes through type(), where a listener may stop it and the field's limits trim
 * it; it then meets deletions in replace(), which edits the field, places the caret and announces
 * the change. init() marks the field as focused, and end() stops the timer and takes that mark
 * away.
 */
#include "platform/vector/TextEditor.h"

#include "platform/core/Text.h"
#include "platform/runtime/Desktop.h"
#include "platform/text/CharacterSet.h"

namespace mq::vec {

using runtime::Key;

namespace {

constexpr double BLINK_MILLISECONDS = 500;

} // namespace

void TextEditor::init()
{
    _field->_hasFocus = true;
    _field->invalidate();
    restartBlinking();
}

void TextEditor::end()
{
    runtime::cancel(_blinking);
    _field->change(_field->_hasFocus, false);
}

void TextEditor::handleMouse(const runtime::MouseEvent& event)
{
    using Type = runtime::MouseEvent::Type;

    const bool isPress = event.type == Type::Down;
    // A press starts a drag, moves carry it on and any other event ends it, so a move without a
    // press before it does nothing.
    _isDragging = isPress || (_isDragging && event.type == Type::Move);
    if (!_isDragging)
        return;
    if (isPress && event.clickCount == 2) {
        // Ending the drag keeps a slight move after the double click from replacing the full
        // selection.
        _isDragging = false;
        _field->setSelection(0, _field->length());
        return;
    }
    const Point point = _field->globalToLocal(event.position) - _field->textOrigin();
    // A press without Shift sets both ends of the selection; with Shift, or during a drag, the
    // anchor stays.
    moveCaret(static_cast<int>(_field->layout().nearestCaret(point)), !isPress || event.modifiers.shift);
}

void TextEditor::handleKey(const runtime::KeyEvent& event)
{
    // The optional is tested for presence, so a caret position of 0 still counts as a result.
    if (const std::optional<int> caret = caretAfter(event.key, event.modifiers.shift))
        moveCaret(*caret, event.modifiers.shift);
    else if (event.key == Key::Backspace || event.key == Key::Delete)
        erase(event.key == Key::Delete ? 1 : -1);
    else if (event.key == Key::Enter && _field->multiline())
        type("\n");
    else if (event.modifiers.ctrl)
        handleShortcut(event.key);
}

void TextEditor::handleShortcut(Key key)
{
    if (key == runtime::keyOf('A')) {
        _field->setSelection(0, _field->length());
    } else if (key == runtime::keyOf('V')) {
        type(runtime::clipboardText());
    } else if ((key == runtime::keyOf('C') || key == runtime::keyOf('X')) && !selectedText().empty()) {
        runtime::setClipboardText(selectedText());
        // With a selection, erase(0) deletes just that. It leaves a field of another type than
        // Input unchanged, so there Ctrl+X only copies.
        if (key == runtime::keyOf('X'))
            erase(0);
    }
}

std::optional<int> TextEditor::caretAfter(Key key, bool isExtending) const
{
    const text::TextLayout& layout = _field->layout();
    const int caret = _field->caretIndex();
    const std::size_t line = layout.lineOf(caret);
    const bool collapses = !isExtending && _field->selectionBeginIndex() != _field->selectionEndIndex();
    const auto nearestInLine = [&](std::size_t other) {
        const bool exists = other < layout.lines().size();
        return exists ? static_cast<int>(layout.nearestCaret({layout.caretBox(caret).x, layout.lines()[other].y}))
                      : caret;
    };

    switch (key) {
    case Key::Left:
        // This may be -1 at the start of the text; setSelection() clamps it to 0, as it does a
        // position past the end.
        return collapses ? _field->selectionBeginIndex() : caret - 1;
    case Key::Right:
        return collapses ? _field->selectionEndIndex() : caret + 1;
    case Key::Up:
        return line == 0 ? caret : nearestInLine(line - 1);
    case Key::Down:
        return nearestInLine(line + 1);
    case Key::Home:
        return static_cast<int>(layout.lines()[line].begin);
    case Key::End: {
        // The end of a wrapped line is also the start of the next one, where the caret would show.
        const std::size_t end = layout.lines()[line].end;
        return static_cast<int>(layout.lineOf(end) == line ? end : end - 1);
    }
    default:
        return std::nullopt;
    }
}

void TextEditor::moveCaret(int position, bool isExtending)
{
    _field->setSelection(isExtending ? _field->_anchor : position, position);
    restartBlinking();
}

void TextEditor::type(const std::string& text)
{
    if (_field->type() != TextFieldType::Input)
        return;
    TextEvent event{{_field}, text};
    _field->onTextInput.send(event);
    if (event.isDefaultPrevented)
        return;
    if (const std::string accepted = acceptedPartOf(text); !accepted.empty())
        replace(_field->selectionBeginIndex(), _field->selectionEndIndex(), accepted);
}

void TextEditor::erase(int count)
{
    int begin = _field->selectionBeginIndex();
    int end = _field->selectionEndIndex();
    if (begin == end) {
        // Without a selection and with the caret at 3, -1 gives the range 2 to 3 and 1 gives 3 to
        // 4. Backspace at the start and Delete at the end leave the range empty.
        begin = std::max(0, begin + std::min(0, count));
        end = std::min(_field->length(), end + std::max(0, count));
    }
    if (begin != end && _field->type() == TextFieldType::Input)
        replace(begin, end, {});
}

void TextEditor::replace(int begin, int end, std::string_view text)
{
    // The caret is found from the end because the text's size is in bytes, not characters.
    // Replacing 1 to 3 of 5 characters with three new ones leaves 2 after, so the caret lands at 6
    // - 2 = 4.
    const int charactersAfter = _field->length() - end;
    _field->replaceText(begin, end, text);
    moveCaret(_field->length() - charactersAfter, false);
    _field->onChange.send();
}

std::string TextEditor::acceptedPartOf(std::string_view text) const
{
    const std::optional<std::string>& pattern = _field->restrict();
    std::string accepted;
    const text::StyledText entered(text);
    for (char32_t character : entered.characters()) {
        const bool isPrintable = character == '\n' ? _field->multiline() : character >= ' ';
        if (isPrintable && (!pattern || text::patternAllows(*pattern, character)))
            utf8::append(accepted, character);
    }
    if (_field->maxChars() <= 0)
        return accepted;
    const std::size_t kept = utf8::toUtf16(_field->text()).size() - utf8::toUtf16(selectedText()).size();
    const std::size_t limit = _field->maxChars();
    // With a limit of 10, 8 units of text and 3 of them selected, 5 are kept and 5 may enter. The
    // inner minimum stops the unsigned difference from wrapping when assigned text already exceeds
    // the limit.
    return utf8::cutToUtf16Units(accepted, limit - std::min(limit, kept));
}

std::string TextEditor::selectedText() const
{
    const int begin = _field->selectionBeginIndex();
    return utf8::substr(_field->text(), begin, _field->selectionEndIndex() - begin);
}

void TextEditor::restartBlinking()
{
    // Cancelling first leaves one timer running, and the caret stays lit for a full interval after
    // each movement.
    runtime::cancel(_blinking);
    if (!_field->_hasFocus || _field->type() != TextFieldType::Input)
        return;
    _field->change(_field->_isCaretLit, true);
    _blinking = runtime::setInterval(BLINK_MILLISECONDS, {this, &TextEditor::blink});
}

void TextEditor::blink()
{
    _field->change(_field->_isCaretLit, !_field->_isCaretLit);
}

} // namespace mq::vec
