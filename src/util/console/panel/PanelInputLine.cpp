/*
 * Edits, completes and runs one console line. Typing leads to search, which refills the
 * suggestions and the tip; the arrows go through walk to choose, which puts one of the listed
 * lines into the field; Enter goes to completeOrRun. _choosedCommandNumber is the position in
 * whichever list is being walked, and _isInputedCommands tells whether that is the saved lines or
 * the suggestions.
 */
#include "util/console/panel/PanelInputLine.h"

#include "platform/core/Text.h"
#include "platform/vector/Stage.h"

#include <algorithm>

namespace mq {

namespace {

using runtime::Key;

constexpr std::uint32_t BACKGROUND_COLOR = 0x555555;
constexpr std::uint32_t DEFAULT_TEXT_COLOR = 0xFFFFFF;
constexpr int SHADOW_HEIGHT = 8;
constexpr const char* INPUT_RESTRICT = "0123456789?ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz_. ";

/// Signs that stand in for keys where those cannot be had.
constexpr std::pair<std::string_view, Key> SUBSTITUTES[] = {{"=", Key::Enter}, {"]", Key::Up}, {"[", Key::Down}};
/// The frame's hot keys and the keys of the substitute signs; the platform names neither "=" nor "-".
constexpr Key KEYS_WITHOUT_SEARCH[] = {Key::F11,         Key::F12,          Key::Shift,  Key::Control,
                                       Key::LeftBracket, Key::RightBracket, Key::Unknown};

} // namespace

PanelInputLine::PanelInputLine(Ref<ConsoleProcessor> processor)
    : ConsoleBox(DEFAULT_TEXT_COLOR, BACKGROUND_COLOR, 1), _processor(std::move(processor))
{
}

void PanelInputLine::init()
{
    _field->setType(vec::TextFieldType::Input);
    _field->setRestrict(INPUT_RESTRICT);
    _field->onFocusIn.addHandler({this, [this] { addChild(_tip); }});
    _field->onFocusOut.addHandler({this, [this] { removeChild(_tip); }});
    _field->onTextInput.addHandler({this, &PanelInputLine::handleTypedText});
    _field->onChange.addHandler({this, &PanelInputLine::search});
    _field->onKeyUp.addHandler({this, [this](const vec::KeyboardEvent& event) { handleTextInput(event.key); }});
}

void PanelInputLine::setLayout(double y, double width)
{
    place(y, width, HEIGHT);
    graphics().beginGradientFill(
        {.from = {0, HEIGHT}, .to = {0, HEIGHT + SHADOW_HEIGHT}, .stops = {{0x000000, 0.3, 0}, {0x000000, 0, 255}}});
    graphics().drawRect(0, HEIGHT, width, SHADOW_HEIGHT);
    _tip->setLayout(width);
}

void PanelInputLine::open()
{
    vec::Stage::instance().setFocus(_field);
    // An empty field makes walk turn to the saved lines, and one step up from -1 lands on the most
    // recent.
    setLine("");
    _choosedCommandNumber = -1;
    walk(1);
    _field->setSelection(0, _field->length());
}

void PanelInputLine::handleTypedText(vec::TextEvent& event)
{
    if (event.text == "-") {
        event.preventDefault();
        // Takes off the last character wherever the caret is; the max keeps an empty field at
        // length 0.
        setLine(utf8::substr(_field->text(), 0, std::max(0, _field->length() - 1)));
    }
    for (const auto& [sign, key] : SUBSTITUTES) {
        if (event.text == sign) {
            event.preventDefault();
            handleTextInput(key);
        }
    }
}

void PanelInputLine::handleTextInput(Key releasedKey)
{
    // The keys listed as being without search must not reach it: search resets the chosen number,
    // so letting go of a bracket key would undo the step it had just made.
    if (releasedKey == Key::Enter)
        completeOrRun();
    else if (releasedKey == Key::Up || releasedKey == Key::Down)
        walk(releasedKey == Key::Up ? 1 : -1);
    else if (std::ranges::find(KEYS_WITHOUT_SEARCH, releasedKey) == std::end(KEYS_WITHOUT_SEARCH))
        search();
}

void PanelInputLine::search()
{
    _isInputedCommands = false;
    _choosedCommandNumber = -1;
    _suggestions.clear();
    std::vector<std::string> entries;
    for (const Ref<ConsoleCommand>& command : _processor->search(split(_field->text(), " ").front())) {
        if (!command)
            break;
        // Both lists grow together, so one number serves for the bare name put into the field and
        // the fuller entry in the tip.
        _suggestions.push_back(command->name());
        entries.push_back(command->name() + command->argsHint() + command->description());
    }
    _tip->setEntries(std::move(entries));
}

void PanelInputLine::completeOrRun()
{
    const std::string line = _field->text();
    const std::vector<std::string> words = split(line, " ");
    // A lone word that is no exact name is completed first: "comm" becomes "commands" if that is
    // the best match, and the next Enter runs it.
    if (words.size() == 1 && !_suggestions.empty() && !_processor->isNameAdded(line))
        return choose(_suggestions, 1);

    _choosedCommandNumber = -1;
    _tip->setEntries({});
    if (!line.empty() && _processor->applyCommand(words.front(), {words.begin() + 1, words.end()}, line)) {
        // Kept, they would complete the empty line at the next Enter.
        _suggestions.clear();
        setLine("");
    }
}

void PanelInputLine::walk(int direction)
{
    // Once a saved line is chosen the field is no longer empty, so the flag is what keeps the
    // arrows among the saved lines until the next search.
    if (!_isInputedCommands && _field->length() > 0)
        return choose(_suggestions, direction);

    _isInputedCommands = true;
    std::vector<std::string> saved(_processor->inputedCommands().begin(), _processor->inputedCommands().end());
    std::erase(saved, "");
    _tip->setEntries(saved);
    choose(saved, direction);
}

void PanelInputLine::choose(const std::vector<std::string>& lines, int direction)
{
    const int count = static_cast<int>(lines.size());
    _choosedCommandNumber += direction;
    // Wraps at both ends: with three lines, up from 2 gives 0 and down from 0 gives 2, as does
    // down from -1. With no lines the number becomes 0.
    if (_choosedCommandNumber < 0 || _choosedCommandNumber >= count)
        _choosedCommandNumber = direction > 0 ? 0 : std::max(0, count - 1);
    setLine(lines.empty() ? "" : lines[_choosedCommandNumber]);
    _tip->setHighlight(_choosedCommandNumber);
}

void PanelInputLine::setLine(const std::string& line)
{
    _field->setText(line);
    _field->setSelection(_field->length(), _field->length());
}

} // namespace mq
