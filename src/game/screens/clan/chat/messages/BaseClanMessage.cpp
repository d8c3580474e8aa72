/*
 * Holds the frame that chat messages share: background, age line, height and show animation.
 * load() stores the message, refreshes the age and then lets the subclass fill its parts through
 * showMessage().
 */
#include "game/screens/clan/chat/messages/BaseClanMessage.h"

#include "frameworks/gpu/HitArea.h"
#include "game/data/Server.h"
#include "game/utils/TextUtil.h"
#include "platform/tween/Timeline.h"

namespace mq::game {

void BaseClanMessage::init()
{
    _hitArea = addChild(create<display::HitArea>(WIDTH, 0));
    _content = addChild(create<gpu::Sprite>());
    _bg = _content->addChild(create<gpu::Image>());
}

void BaseClanMessage::load(Ref<ClanMessage> message)
{
    _message = std::move(message);
    setTime();
    showMessage();
}

void BaseClanMessage::addAgeLine(display::Align align)
{
    constexpr int AGE_WIDTH = 500;

    _age = _parts.addParagraph(*_content, AGE_WIDTH, ChatParts::GREY);
    _age->setFontSize(NOTE_SIZE);
    _age->setHAlign(align);
}

void BaseClanMessage::setTime()
{
    // Creation time is in milliseconds and becomes whole seconds here. A view without an age line
    // is passed over.
    if (_age && _message)
        _age->setText(shortDuration(trunc32((serverNow() - creationTime()) / 1000)) +
                      DesignHelper::textOf("Clans.ago"));
}

void BaseClanMessage::setBackground(const Ref<gpu::Texture>& texture)
{
    _bg->setTexture(texture);
    DesignHelper::centerGrid(_bg);
    _bg->setWidth(WIDTH);
}

void BaseClanMessage::fitHeight(double height)
{
    _bg->setHeight(height);
    _hitArea->setHeight(height);
}

void BaseClanMessage::fitToRoom(display::NativeTextArea& label, int size, double room)
{
    label.setFontSize(TextUtil::getCurrentSize(label.text(), size, room, true));
}

int BaseClanMessage::baseHeight() const
{
    // The hit area is outside _content, so scaling the content leaves this height alone.
    return trunc32(_hitArea->height());
}

void BaseClanMessage::animateShow()
{
    const double width = _content->width();
    // x follows (1 - scale) * width / 2 to keep the content centred: 1000 wide, it starts at 400,
    // peaks at -45 and ends at 0.
    _content->setX((1 - START_SCALE) * width / 2);
    popUp(-(PEAK_SCALE - 1) * width / 2);
}

void BaseClanMessage::popUp(double peakX)
{
    constexpr double GROW_TIME = 0.4;
    constexpr double SETTLE_TIME = 0.1;

    _content->setScale(START_SCALE);
    const auto show = create<tween::Timeline>();
    show->to(_content, GROW_TIME, 0).scale(PEAK_SCALE).x(peakX).alpha(1);
    // This step starts at 0.4, just when the first one ends.
    show->to(_content, SETTLE_TIME, GROW_TIME).scale(1).x(0);
    show->play();
}

} // namespace mq::game
