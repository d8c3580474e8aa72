/*
 * Shows a request to join the clan with the sender's rating and text, and passes the answer to the
 * player's controller. init() lays out what does not depend on the message; showMessage() fills in
 * the rest and decides whether the player may answer. The click handlers read _message when they
 * run, so after another load() they act on the message then shown.
 */
#include "game/screens/clan/chat/messages/JoinClanMessage.h"

#include "app/AppSYS.h"
#include "app/locale/ILocale.h"
#include "game/data/Player.h"
#include "game/data/PlayerName.h"
#include "game/gfx/Textures.h"
#include "game/module/MainModeManager.h"
#include "game/screens/clan/chat/messages/TextBox.h"
#include "util/layout/LayoutUtil.h"

namespace mq::game {

namespace {

constexpr int HEIGHT = 430;
constexpr int SENDER_ROW_Y = 108;
/// Between the sender's name and the rating.
constexpr int NAME_GAP = 20;
constexpr Point BUTTON_SIZE{300, 96};

} // namespace

void JoinClanMessage::init()
{
    using DesignHelper::textOf;

    BaseClanMessage::init();
    setBackground(GameSYS::textures->bg.clan_message_bg_05());
    fitHeight(HEIGHT);
    _title = _parts.add(*_content, {}, TITLE_SIZE);
    _sender = _parts.addPlain(*_content, TITLE_SIZE);
    _rate = _parts.addDigits(*_content);
    _cup = _content->addChild(create<gpu::Image>(GameSYS::textures->imgs.ico_rate_01()));
    const auto info = ChatParts::addInfoButton(
        *_content, {this, [this] { MainModeManager::instance()->gotoPlayerScreen(_message->pid); }});
    LayoutUtil::moveToSameRight(info, _bg, -PADDING);
    LayoutUtil::moveToCenterY(info, SENDER_ROW_Y);
    // The row is built from the right: info button, cup, and then in showMessage() the rating and
    // the name.
    LayoutUtil::moveLeftOf(_cup, info, -20);
    LayoutUtil::moveToCenterY(_cup, SENDER_ROW_Y);

    _text = _content->addChild(create<TextBox>(_parts, Point{WIDTH - 2 * PADDING, 130}));
    _text->setPosition(PADDING, 160);

    // The handlers of both answer buttons hold a reference to this controller, so it has to
    // outlive them.
    PlayerController& controller = Player::instance()->controller;
    _decline =
        _parts.addButton(*_content, textOf("Clans.decline"), {this, [&] { controller.clanJoinReject(_message); }},
                         ButtonSkin::RECT_RED_BUTTON, BUTTON_SIZE);
    _accept =
        _parts.addButton(*_content, textOf("Clans.accept"), {this, [&] { controller.clanJoinAccept(_message->pid); }},
                         ButtonSkin::RECT_BLUE_BUTTON, BUTTON_SIZE);
    LayoutGroup buttons(_decline, _accept);
    buttons.arrangeInHorizontalLineWithSpacing(PADDING);
    LayoutUtil::moveToSameCenterX(buttons, _bg);
    // With the text box ending at 160 + 130 = 290, the buttons span 308 to 404 of the 430
    // available.
    LayoutUtil::moveBelow(buttons, _text, TOP_PADDING);
}

void JoinClanMessage::showMessage()
{
    const app::DistrustedString who{_message->name.empty() ? _message->pid : _message->name};
    _title->setText(AppSYS::locale->text("Clans.joinRequest", {{"value", who}}));
    fitToRoom(*_title, TITLE_SIZE, WIDTH - 2 * PADDING);
    _title->move(PADDING, TOP_PADDING);
    _sender->setText(nameOrDefault(_message->name, _message->uid));
    _sender->setX(PADDING);
    _rate->setText(std::to_string(_message->rate));
    LayoutUtil::moveLeftOf(_rate, _cup, -6);
    // The rating's width varies, so it is placed first; at x 600 it leaves the name 600 - 20 - 30
    // = 550.
    fitToRoom(*_sender, TITLE_SIZE, _rate->x() - NAME_GAP - PADDING);
    LayoutGroup(_sender, _rate).arrangeToSameCenterY(_cup);
    _text->setText(_message->text.value_or(""));

    const Player& player = *Player::instance();
    const auto self = player.clan.clan->pidToMember(player.pid());
    // A player missing from the member list cannot answer. Ranks are numbers that rise with the
    // standing.
    const bool mayAnswer = self && self->rank >= ClanMember::RANK_ELDER;
    _decline->setIsDisabled(!mayAnswer);
    _accept->setIsDisabled(!mayAnswer);
}

} // namespace mq::game
