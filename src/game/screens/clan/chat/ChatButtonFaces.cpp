/*
 * Draws the changing faces of the chat header's buttons, and the pins that point at card requests
 * out of view. Each button face holds two labels and switches between them: the battle face takes
 * its second label out of the tree, while the request face just hides one of the two.
 */
#include "game/screens/clan/chat/ChatButtonFaces.h"

#include "frameworks/gpu/HitArea.h"
#include "game/gfx/Textures.h"
#include "game/screens/clan/chat/ChatParts.h"
#include "game/uiComponents/button/TextFieldButton.h"
#include "platform/gpu/Image.h"
#include "util/layout/LayoutUtil.h"

namespace mq::game {

namespace {

constexpr int CAPTION_SIZE = 36;

} // namespace

// Both labels start in the tree, so showBattle() or showCancel() must be called to arrange them.
BattleBtnContent::BattleBtnContent(const ScreenLabels& labels)
    : _title(labels.addText(*this, "screens.Clans.buttons.battle", CAPTION_SIZE)),
      _cancel(labels.addText(*this, "buttons.cancel", CAPTION_SIZE))
{
}

void BattleBtnContent::showBattle(int width)
{
    // Out of the tree, since a hidden label would still count in the face's size.
    _cancel->display()->removeFromParent();
    // Undoes the smaller size that showCancel() leaves behind. Auto width is on while the text is
    // fitted, and goes off before the fixed width is set: 253 for a button of 258.
    _title->setFontSize(CAPTION_SIZE);
    _title->setAutoWidth(true);
    TextFieldButton::fitLabel(*_title, width);
    // The button centres its face by the text's width, so the text must start where the face does.
    _title->setHAlign(display::Align::LEFT);
    _title->setAutoWidth(false);
    _title->setWidth(width - 5);
    _title->setX(0);
}

void BattleBtnContent::showCancel()
{
    constexpr int ONE_LINE_SIZE = 26;

    // Puts back the label that showBattle() removed. The negative spacing lets the two lines
    // overlap by 6, and the pair is then moved to the face's origin as one group.
    addChild(_cancel->display());
    _title->setFontSize(ONE_LINE_SIZE);
    _title->setAutoWidth(true);
    LayoutGroup lines(_title, _cancel);
    lines.arrangeInVerticalLineWithSpacing(-6);
    lines.arrangeToSameCenterX();
    LayoutUtil::moveToPosition(lines, 0, 0);
}

RequestCardBtnContent::RequestCardBtnContent(const ScreenLabels& labels, int width, int height)
    : _face{0, 0, static_cast<double>(width), static_cast<double>(height)},
      _request(labels.addText(*this, "screens.Clans.buttons.request", CAPTION_SIZE)),
      _timer(labels.uncached().add(*this, {}, CAPTION_SIZE))
{
    // Lies beneath the labels and gives the face the button's full size, whichever label is
    // visible.
    addChildAt(create<display::HitArea>(width, height), 0);
    _request->setAutoWidth(false);
    // The caption keeps 10 free on each side: 238 wide on a button of 258.
    _request->setWidth(width - 20);
    LayoutUtil::moveToSameCenter(_request, _face, 0, -4);
    showUsualState();
}

void RequestCardBtnContent::showTimer(bool shown)
{
    _timer->setVisible(shown);
    _request->setVisible(!shown);
}

void RequestCardBtnContent::setTimerValue(int seconds)
{
    // The text's width changes with the time, so the label is centred again after each change.
    _timer->setText(shortDuration(seconds));
    LayoutUtil::moveToSameCenter(_timer, _face);
}

CanSendCardPanel::CanSendCardPanel(bool isTop)
{
    const auto& textures = *GameSYS::textures;
    const auto pin =
        addChild(create<gpu::Image>(isTop ? textures.bg.item_rem_chat_02() : textures.bg.item_rem_chat_01()));
    const auto icon = addChild(create<gpu::Image>(textures.imgs.ico_cardrequest_01()));
    // The icon sits 10 lower on the top pin and 10 higher on the bottom one.
    LayoutUtil::moveToSameCenter(icon, pin, 0, isTop ? 10 : -10);
    setTouchGroup(true);
    setUseHandCursor(true);
}

} // namespace mq::game
