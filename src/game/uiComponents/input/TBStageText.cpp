#include "game/uiComponents/input/TBStageText.h"

#include "frameworks/gpu/mouse/StarMouseUtil.h"
#include "game/GameSYS.h"
#include "game/utils/EnterFramer.h"
#include "platform/core/Numbers.h"

namespace mq::game {

void TBStageText::init()
{
    _implementation = GameSYS::stageTextFactory->getImplementation();
    _implementation->onFocusOut.addHandler({this, &TBStageText::loseFocus});
    _implementation->onTextChanged.addHandler({this, [this] { onTextChanged.send(); }});
    _implementation->onSendClick.addHandler({this, &TBStageText::onEnter});
    _implementation->setSize(_lastTextSize);

    addEventListener(gpu::ADDED_TO_STAGE, {this, &TBStageText::onAddedToStage});
    addEventListener(gpu::REMOVED_FROM_STAGE, {this, &TBStageText::onRemovedFromStage});
    display::StarMouseUtil::addClickEventListener(this, {this, &TBStageText::onClick});
}

void TBStageText::dispose()
{
    DisplayObject::dispose();
    for (Signal* signal : {&onFocusIn, &onFocusOut, &onTextChanged, &onSendClick})
        signal->removeAllHandlers();
    onRemovedFromStage();
    _implementation->dispose();
}

void TBStageText::showFocus(bool force)
{
    if (_isFocused && !force)
        return;
    _isFocused = true;
    placeEditor();
    _implementation->focus();
}

void TBStageText::onAddedToStage()
{
    EnterFramer::addEnterFrameUpdate({this, &TBStageText::placeEditor});
}

void TBStageText::onRemovedFromStage()
{
    EnterFramer::removeEnterFrameUpdate({this, &TBStageText::placeEditor});
    loseFocus();
}

void TBStageText::onClick()
{
    if (_isFocused)
        return;
    showFocus();
    onFocusIn.send();
}

void TBStageText::loseFocus()
{
    if (!_isFocused)
        return;
    _isFocused = false;
    _implementation->hide();
    onFocusOut.send();
}

void TBStageText::onEnter()
{
    loseFocus();
    onSendClick.send();
}

void TBStageText::placeEditor()
{
    if (!_isFocused)
        return;
    const Rectangle place = getBounds(nullptr);
    const int textSize = trunc32(_desiredTextSize * place.width / _size.x);
    if (textSize != _lastTextSize) {
        _lastTextSize = textSize;
        _implementation->setSize(textSize);
    }
    _implementation->update(place);
}

} // namespace mq::game
