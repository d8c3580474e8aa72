/*
 * Builds the typing bar, lays it out for a given screen size and passes the text to the callback
 * of the latest load(). Sending and tapping outside both end in onFocusOut, but only sending
 * empties the field.
 */
#include "game/screens/clan/chat/InputTextPanel.h"

#include "frameworks/gpu/HitArea.h"
#include "frameworks/gpu/mouse/StarMouseUtil.h"
#include "game/gfx/Textures.h"
#include "game/screens/ScreenParts.h"
#include "game/uiComponents/input/TBStageText.h"
#include "util/layout/LayoutUtil.h"

namespace mq::game {

using display::StarMouseUtil;

namespace {

constexpr int BAR_Y = 1600;
constexpr int MARGIN = 16;
constexpr int MAX_CHARS = 200;

} // namespace

void InputTextPanel::init()
{
    _hitArea = addChild(create<display::HitArea>(0, 0));
    _bg = addPlate(*this, GameSYS::textures->bg.textfield_01(), BTN_WIDTH, BG_HEIGTH);
    _textBg = addPlate(*this, GameSYS::textures->bg.clan_input_bg_01(), BTN_WIDTH, BTN_HEIGTH);
    _input = addChild(create<TBStageText>());
    _input->setFont("Verdana");
    _input->setWeight("bold");
    _input->setColor(ChatParts::WHITE);
    _input->setSize(36);
    _input->setMaxChars(MAX_CHARS);
    _sendButton = ChatParts{{.cache = _cache}, {}}.addButton(*this, "Ok", {this, &InputTextPanel::send},
                                                             ButtonSkin::RECT_GREEN_BUTTON, {BTN_WIDTH, BTN_HEIGTH});
}

void InputTextPanel::load(const Handler<const std::string&>& callback)
{
    clear();
    _callback = callback;
    StarMouseUtil::addClickEventListener(showing(), _hitArea, {this, &InputTextPanel::onOutsideClick});
    showing().on(_input->onSendClick, {this, &InputTextPanel::send});
    _input->showFocus(true);
}

void InputTextPanel::setSize(int width, int height)
{
    LayoutUtil::setSize(_hitArea, width, height);
    LayoutUtil::setLayout(_bg, 0, BAR_Y, width, BG_HEIGTH);
    // Each part is placed from the one before, so the order matters: at width 1000 the button
    // stands at x = 1000 - 16 - 200 = 784, and the text plate gets 784 - 32 = 752.
    LayoutUtil::moveToSameRight(_sendButton, _bg, -MARGIN);
    LayoutUtil::moveToSameCenterY(_sendButton, _bg);
    LayoutUtil::setLayout(_textBg, MARGIN, _sendButton->y(), _sendButton->x() - 2 * MARGIN, BTN_HEIGTH);
    LayoutUtil::setSameLayout(_input, _textBg, MARGIN, MARGIN, -2 * MARGIN, -2 * MARGIN);
}

void InputTextPanel::send()
{
    // The callback gets the text as typed, even when it is empty, and runs before the field is
    // emptied and the closing signal is sent.
    _callback(_input->text());
    _input->setText({});
    onFocusOut.send();
}

} // namespace mq::game
