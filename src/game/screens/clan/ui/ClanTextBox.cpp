/*
 * Keeps a drawn label and a native text input in step over one framed plate. The label holds the
 * value: text() reads it and show() sets both sides. Gaining focus hides the label; losing it runs
 * the typed text through the accept callback, stores the result in the label and shows the label
 * again.
 */
#include "game/screens/clan/ui/ClanTextBox.h"

#include "display/components/gpu/textArea/TextArea.h"
#include "game/GUI/DesignHelper.h"
#include "game/gfx/Textures.h"
#include "game/uiComponents/input/TBStageText.h"
#include "util/layout/LayoutUtil.h"

#include <charconv>

namespace mq::game {

namespace {

constexpr int INPUT_FONT_SIZE = 30;
constexpr std::uint32_t INPUT_COLOR = 0xFFFFFF;
constexpr int INSET = 14;

} // namespace

ClanTextBox::ClanTextBox(Point size, Ref<display::TextArea> label, const Entry& entry, Accept accept)
    : _size(size), _label(std::move(label)), _input(create<TBStageText>()), _accept(std::move(accept))
{
    _input->setFont("Verdana");
    _input->setWeight("bold");
    _input->setColor(INPUT_COLOR);
    _input->setSize(INPUT_FONT_SIZE);
    _input->setMultiline(entry.multiline);
    _input->setMaxChars(entry.maxChars);
    if (!entry.restrict.empty())
        _input->setRestruct(entry.restrict);
}

void ClanTextBox::init()
{
    const auto plate = addChild(create<gpu::Image>(GameSYS::textures->bg.clan_input_bg_01()));
    DesignHelper::centerGrid(plate);
    LayoutUtil::setSize(plate, _size.x, _size.y);
    addChild(_label->display());
    placeLabel();
    LayoutUtil::setLayout(_input, LayoutUtil::halfOf(INSET), LayoutUtil::halfOf(INSET), _size.x - INSET,
                          _size.y - INSET);
    addChild(_input);
    _input->onFocusIn.addHandler({this, &ClanTextBox::onFocusIn});
    _input->onFocusOut.addHandler({this, &ClanTextBox::onFocusOut});
}

const std::string& ClanTextBox::text() const
{
    return _label->text();
}

void ClanTextBox::show(const std::string& shown, const std::string& typed)
{
    _label->setText(shown);
    _input->setText(typed);
    // A label that follows its text has a new size now, so it has to be centred again.
    placeLabel();
}

void ClanTextBox::placeLabel()
{
    // A label of fixed size fills the box from its top-left corner; one that follows its text sits on the middle line.
    if (!_label->autoWidth())
        return LayoutUtil::setLayout(_label, INSET, LayoutUtil::halfOf(INSET), _size.x - 2 * INSET, _size.y - INSET);
    _label->setX(INSET);
    LayoutUtil::moveToCenterY(_label, _size.y / 2);
}

void ClanTextBox::setEditable(bool editable)
{
    _input->setVisible(editable);
}

void ClanTextBox::onFocusIn()
{
    _label->display()->setVisible(false);
}

void ClanTextBox::onFocusOut()
{
    const std::string typed = _input->text();
    const std::string accepted = _accept(typed);
    _label->setText(accepted);
    // Replaced text is cleared, so the next tap starts from a blank input; text accepted as typed
    // stays there for further editing.
    if (accepted != typed)
        _input->setText({});
    placeLabel();
    _label->display()->setVisible(true);
}

// With max = 100, "75" comes back unchanged, while "250", "075", "12a" and an empty string give
// the fallback; a negative max means no upper limit.
std::string acceptNumber(const std::string& typed, const std::string& fallback, int max)
{
    int value = 0;
    const auto [end, error] = std::from_chars(typed.data(), typed.data() + typed.size(), value);
    // Parsing must reach the last character, which refuses "12a", and a number too large for int
    // sets the error.
    const bool isNumber = error == std::errc{} && end == typed.data() + typed.size();
    if (typed.empty() || typed.front() == '0' || !isNumber || (max >= 0 && value > max))
        return fallback;
    return typed;
}

} // namespace mq::game
