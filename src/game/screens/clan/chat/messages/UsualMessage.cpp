/*
 * Lays out a chat bubble whose side, colours and arrow depend on whether the player wrote the
 * message. The parts are built once in init, while showMessage decides the side, fills the texts
 * and fits the height to them. The side is kept in a member because animateShow needs it later, so
 * a message must be shown before it is animated.
 */
#include "game/screens/clan/chat/messages/UsualMessage.h"

#include "game/data/Player.h"
#include "game/data/PlayerName.h"
#include "game/gfx/Textures.h"
#include "util/layout/LayoutUtil.h"

namespace mq::game {

namespace {

constexpr int BUBBLE_WIDTH = 960;
/// The part of the arrow that lies outside the bubble.
constexpr int ARROW_REACH = 26;
constexpr std::uint32_t OWN_COLOR = 0x78F12E;
constexpr std::uint32_t MATE_COLOR = 0x22CEF3;

} // namespace

void UsualMessage::init()
{
    BaseClanMessage::init();
    _arrow = _content->addChild(create<gpu::Image>());
    _sender = _parts.add(*_content, {}, TITLE_SIZE);
    _text = _parts.addParagraph(*_content, BUBBLE_WIDTH - 2 * PADDING);
    _text->setFontSize(TITLE_SIZE);
    _rank = _parts.addPlain(*_content, NOTE_SIZE, ChatParts::GREY);
    addAgeLine();
}

void UsualMessage::showMessage()
{
    const Player& player = *Player::instance();
    // The author is compared by uid, which is looked up through the player's own member entry.
    // Without such an entry the message counts as a mate's.
    const auto self = player.clan.clan->pidToMember(player.pid());
    _isOwn = self && self->uid == _message->uid;

    const auto& textures = GameSYS::textures->bg;
    setBackground(_isOwn ? textures.clan_bg_03_01() : textures.clan_bg_02_01());
    _bg->setWidth(BUBBLE_WIDTH);
    // The arrow's reach is left free on the outer side: a mate's bubble starts at 26, and the
    // player's own ends 26 short of WIDTH.
    _bg->setX(_isOwn ? WIDTH - ARROW_REACH - BUBBLE_WIDTH : ARROW_REACH);
    _arrow->setTexture(_isOwn ? textures.clan_bg_03_02() : textures.clan_bg_02_02());
    // A negative scale mirrors the arrow about its own origin, so the player's arrow is placed at
    // WIDTH and extends leftwards from there.
    _arrow->setScaleX(_isOwn ? -1 : 1);
    _arrow->setPosition(_isOwn ? WIDTH : 0, PADDING);

    _sender->setColor(_isOwn ? OWN_COLOR : MATE_COLOR);
    _sender->setText(_isOwn ? DesignHelper::textOf("Clans.usualMessage.selfTitle")
                            : nameOrDefault(_message->name, _message->uid));
    fitToRoom(*_sender, TITLE_SIZE, BUBBLE_WIDTH - 2 * PADDING);
    _text->setText(_message->text.value_or(""));
    _rank->setText(DesignHelper::RANKS[_message->ownerRank]);

    LayoutGroup column(_sender, _text, _age);
    _sender->setY(TOP_PADDING);
    column.arrangeInVerticalLineWithSpacing(4);
    column.arrangeToSameLeft(_bg);
    column.setX(_bg->x() + PADDING);
    // The column has just been aligned left, so the player's own name is moved right only after
    // that.
    if (_isOwn)
        LayoutUtil::moveToSameRight(_sender, _bg, -PADDING);
    // The rank shares the line of the age, whose height is known only once the column has been
    // arranged.
    _rank->setY(_age->y());
    LayoutUtil::moveToSameRight(_rank, _bg, -PADDING);
    fitHeight(column.baseHeight() + 2 * TOP_PADDING);
}

void UsualMessage::animateShow()
{
    constexpr int NUDGE = 4;

    // The bubble grows out of its arrow.
    const double width = _content->width();
    _content->setAlpha(0.3);
    // Scaling keeps the left edge in place, so the player's own bubble is shifted right to make it
    // grow from its right side. With a start scale of 0.5 and a total width of 1000, it begins at
    // 500 + 4.
    _content->setX(_isOwn ? (1 - START_SCALE) * (width + _arrow->width()) + NUDGE : -NUDGE);
    // At its peak the content is wider by this amount, and the shift to the left keeps that growth
    // off the right edge: 1000 wide at a scale of 1.1 gives -100.
    popUp(_isOwn ? -(PEAK_SCALE - 1) * width : 0);
}

} // namespace mq::game
