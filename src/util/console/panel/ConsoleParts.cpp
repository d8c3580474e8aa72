/*
 * Draws the text boxes of the console and keeps their text, background and position in step. A box
 * is resized through place, which sizes the field and repaints the background to the same measure.
 * The output and the tip both pass it a negative top, so they extend upwards from their origin.
 */
#include "util/console/panel/ConsoleParts.h"

#include "platform/core/Text.h"

namespace mq {

namespace {

constexpr const char* DEFAULT_FONT_FACE = "Consolas";
constexpr int DEFAULT_FONT_SIZE = 11;
constexpr std::uint32_t DEFAULT_TEXT_COLOR = 0xBBBBBB;
constexpr std::uint32_t HIGHLIGHTED_TEXT_COLOR = 0xCD853F;
constexpr std::uint32_t HISTORY_BACKGROUND_COLOR = 0x333333;
constexpr double HISTORY_BACKGROUND_ALPHA = 0.85;
constexpr std::uint32_t TIP_BACKGROUND_COLOR = 0x111111;

} // namespace

ConsoleBox::ConsoleBox(std::uint32_t textColor, std::uint32_t backgroundColor, double backgroundAlpha)
    : _backgroundColor(backgroundColor), _backgroundAlpha(backgroundAlpha)
{
    _field->setDefaultTextFormat({.font = DEFAULT_FONT_FACE, .size = DEFAULT_FONT_SIZE, .color = textColor});
    addChild(_field);
}

void ConsoleBox::place(double top, double width, double height)
{
    setY(top);
    _field->setWidth(width);
    _field->setHeight(height);
    graphics().clear();
    graphics().beginFill(_backgroundColor, _backgroundAlpha);
    graphics().drawRect(0, 0, width, height);
}

PanelHistoryList::PanelHistoryList()
    : ConsoleBox(DEFAULT_TEXT_COLOR, HISTORY_BACKGROUND_COLOR, HISTORY_BACKGROUND_ALPHA)
{
    _field->setWordWrap(true);
}

void PanelHistoryList::appendText(std::string_view text)
{
    // The panel calls this on each frame while shown; without the early return, every frame would
    // scroll to the end and undo the reader's own scrolling.
    if (text.empty())
        return;
    _field->appendText(text);
    _field->setScrollV(_field->maxScrollV());
}

void PanelHistoryList::setLayout(double height, double width)
{
    place(-height, width, height);
    _field->setScrollV(_field->maxScrollV());
}

PanelInputLineTip::PanelInputLineTip() : ConsoleBox(DEFAULT_TEXT_COLOR, TIP_BACKGROUND_COLOR, 1)
{
    _field->setWordWrap(true);
    setVisible(false);
}

void PanelInputLineTip::setEntries(std::vector<std::string> entries)
{
    _entries = std::move(entries);
    _field->setText(join({_entries.rbegin(), _entries.rend()}, "\n"));
    setVisible(!_entries.empty());
    setLayout(_tipWidth);
}

void PanelInputLineTip::setHighlight(int index)
{
    _field->setTextFormat(_field->defaultTextFormat());
    int end = _field->length();
    // Walks up from the end of the text, since entry 0 is its last line. Entries "ab" and "cde"
    // make the lines "cde" and "ab": slot 0 spans 4 to 6, the line break is skipped, and slot 1
    // spans 0 to 3. An index that matches no slot, such as -1, leaves the plain format.
    for (int slot = 0; slot < std::ssize(_entries); ++slot) {
        const int begin = end - static_cast<int>(utf8::length(_entries[slot]));
        if (slot == index)
            _field->setTextFormat({.color = HIGHLIGHTED_TEXT_COLOR, .bold = true}, begin, end);
        end = begin - 1;
    }
}

void PanelInputLineTip::setLayout(double width)
{
    _tipWidth = width;
    // Must precede the measurement, as the width decides where lines wrap and so how high the text
    // is.
    _field->setWidth(width);
    const double height = _field->textHeight() + 2 * vec::TextField::GUTTER;
    place(-height, width, height);
}

} // namespace mq
