#include "game/uiComponents/input/StageTextImplementations.h"

#include "platform/vector/Stage.h"
#include "platform/vector/TextField.h"

namespace mq::game {

void ClassicStageTextImplementation::init()
{
    _field = create<vec::TextField>();
    _field->setType(vec::TextFieldType::Input);
    // Where the label that shows the text out of focus has it.
    _field->setCentresOneLine(true);
    _field->onFocusOut.addHandler({this, [this] { onFocusOut.send(); }});
    _field->onChange.addHandler({this, [this] { onTextChanged.send(); }});
}

ClassicStageTextImplementation::~ClassicStageTextImplementation()
{
    dispose();
}

void ClassicStageTextImplementation::dispose()
{
    _field->onFocusOut.removeHandlersOf(this);
    _field->removeFromParent();
    onTextChanged.removeAllHandlers();
    onFocusOut.removeAllHandlers();
    onSendClick.removeAllHandlers();
}

void ClassicStageTextImplementation::setFont(const std::string& name)
{
    changeFormat({.font = name});
}

void ClassicStageTextImplementation::setSize(int size)
{
    changeFormat({.size = size});
}

void ClassicStageTextImplementation::setColor(std::uint32_t color)
{
    _field->setTextColor(color);
}

void ClassicStageTextImplementation::setWeight(const std::string& weight)
{
    changeFormat({.bold = weight == "bold"});
}

void ClassicStageTextImplementation::setPosture(const std::string& posture)
{
    changeFormat({.italic = posture == "italic"});
}

void ClassicStageTextImplementation::changeFormat(const mq::text::TextFormat& change)
{
    _field->setDefaultTextFormat(change);
    _field->setTextFormat(change);
}

void ClassicStageTextImplementation::setMultiline(bool multiline)
{
    _field->setMultiline(multiline);
    _field->setWordWrap(multiline);
}

void ClassicStageTextImplementation::update(const Rectangle& place)
{
    vec::Stage& stage = vec::Stage::instance();
    if (!_field->parent())
        stage.addChild(_field);
    else if (stage.getChildIndex(_field) != stage.numChildren() - 1)
        stage.setChildIndex(_field, stage.numChildren() - 1);

    _field->setX(place.x);
    _field->setY(place.y);
    _field->setWidth(place.width);
    _field->setHeight(place.height);
}

void ClassicStageTextImplementation::hide()
{
    _field->removeFromParent();
}

void ClassicStageTextImplementation::focus()
{
    vec::Stage::instance().setFocus(_field);
    _field->setSelection(_field->length(), _field->length());
}

std::string ClassicStageTextImplementation::text() const
{
    return _field->text();
}

void ClassicStageTextImplementation::setText(const std::string& text)
{
    _field->setText(text);
}

void ClassicStageTextImplementation::setMaxChars(int maxChars)
{
    _field->setMaxChars(maxChars);
}

void ClassicStageTextImplementation::setRestruct(const std::string& pattern)
{
    _field->setRestrict(pattern);
}

void DeviceStageTextImplementation::init()
{
    ClassicStageTextImplementation::init();
    _field->onKeyDown.addHandler({this, &DeviceStageTextImplementation::onKeyDown});
    _field->onKeyUp.addHandler({this, &DeviceStageTextImplementation::onKeyUp});
}

void DeviceStageTextImplementation::onKeyDown(vec::KeyboardEvent& event)
{
    // Done breaks no line, also in a field of several.
    if (event.key == runtime::Key::Enter)
        event.preventDefault();
}

void DeviceStageTextImplementation::onKeyUp(vec::KeyboardEvent& event)
{
    if (event.key == runtime::Key::Enter)
        onSendClick.send();
}

} // namespace mq::game
