/*
 * Lays an input and a label over one plate and swaps which of them shows the text. Gaining the
 * focus hides the label; losing it copies the typed text, or the default one, into the label and
 * shows it again. text() reads the label, so it follows the input only when the focus leaves.
 */
#include "game/windows/LabeledInput.h"

#include "display/components/gpu/textArea/NativeTextArea.h"
#include "game/GUI/DesignHelper.h"
#include "game/gfx/Textures.h"
#include "game/uiComponents/input/TBStageText.h"
#include "util/layout/LayoutUtil.h"

namespace mq::game {

namespace {

constexpr int INPUT_INSET = 4;
constexpr int LABEL_INSET = 14;

} // namespace

LabeledInput::LabeledInput(Point plateSize, Point inputSize, Ref<display::NativeTextArea> label, int maxChars)
    : _plateSize(plateSize), _input(create<TBStageText>()), _label(std::move(label))
{
    _input->setFont("Verdana");
    _input->setWeight("bold");
    _input->setColor(0xFFFFFF);
    _input->setSize(30);
    _input->setMultiline(false);
    _input->setMaxChars(maxChars);
    LayoutUtil::setLayout(_input, INPUT_INSET, 0, inputSize.x, inputSize.y);
}

void LabeledInput::init()
{
    const auto plate = addChild(create<gpu::Image>(GameSYS::textures->bg.clan_input_bg_01()));
    DesignHelper::centerGrid(plate);
    LayoutUtil::setSize(plate, _plateSize.x, _plateSize.y);

    _label->setAutoWidth(false);
    _label->setAutoHeight(false);
    _label->setHAlign(display::Align::LEFT);
    _label->setVAlign(display::Align::TOP);
    // Insets the label by 14 at the left and right: on a plate 968 wide it is 968 - 28 = 940 wide.
    LayoutUtil::setSameLayout(_label, plate, LABEL_INSET, INPUT_INSET, -2 * LABEL_INSET, -INPUT_INSET);
    addChild(_label->display());

    addChild(_input);
    _input->onFocusIn.addHandler({this, [this] { _label->display()->setVisible(false); }});
    _input->onFocusOut.addHandler({this, &LabeledInput::onFocusOut});
}

void LabeledInput::onFocusOut()
{
    _label->setText(_input->text().empty() ? _defaultText : _input->text());
    _label->display()->setVisible(true);
}

const std::string& LabeledInput::text() const
{
    // The reference is to the label's own string, so copy it before calling reset().
    return _label->text();
}

void LabeledInput::reset(const std::string& prompt)
{
    // _defaultText stays as it was, and replaces the prompt once the focus leaves an empty input.
    _input->setText({});
    _label->setText(prompt);
}

void LabeledInput::setDefaultText(const std::string& text)
{
    _defaultText = text;
    // This also discards whatever has been typed.
    reset(text);
}

int LabeledInput::baseWidth() const
{
    return trunc32(_plateSize.x);
}

int LabeledInput::baseHeight() const
{
    return trunc32(_plateSize.y);
}

} // namespace mq::game
