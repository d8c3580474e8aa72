/*
 * Shows an invitation to a friendly battle and lets other members join it. init() builds the fixed
 * parts, and showMessage() fills them for the message's present state. Joining blocks input under
 * one key and sends a request; the answer or the dropping of the request lifts the block again,
 * and an answer with data starts the battle.
 */
#include "game/screens/clan/chat/messages/BattleMessage.h"

#include "game/data/Player.h"
#include "game/data/PlayerName.h"
#include "game/data/Server.h"
#include "game/gfx/Textures.h"
#include "game/module/MainGameManager.h"
#include "game/screens/clan/chat/messages/TextBox.h"
#include "game/view/overlays/BlockArea.h"
#include "util/layout/LayoutUtil.h"
#include "util/log/ILogger.h"

#include <algorithm>

namespace mq::game {

using DesignHelper::textOf;

namespace {

constexpr int HEIGHT = 290;
/// Between the sender's name and the rating.
constexpr int NAME_GAP = 20;
constexpr int CALL_Y = 136;
constexpr Point CALL_SIZE{700, 126};
constexpr Point BUTTON_SIZE{260, 110};
constexpr std::uint32_t OWN_COLOR = 0x88EF33;
// block() and unBlock() have to get the same key, or the input would stay blocked.
constexpr const char* JOIN_BLOCK = "BM.onJoinBattleClick";

void releaseInput()
{
    GameSYS::blockArea->unBlock(JOIN_BLOCK);
}

void startBattle(const sapi::SAPIResult& answer)
{
    // Input is released before the data is looked at, so an empty answer, which is only logged,
    // does not leave the player blocked.
    releaseInput();
    if (answer.data.value().size() == 0)
        return logger().logError("Empty battle info. Can't join.");
    GameSYS::gameManager->startClanBattle(answer.data.value(), BattleType::FIENDLY);
}

} // namespace

void BattleMessage::init()
{
    BaseClanMessage::init();
    setBackground(GameSYS::textures->bg.clan_message_bg_05());
    fitHeight(HEIGHT);
    _title = _parts.add(*_content, {}, TITLE_SIZE);
    _sender = _parts.addPlain(*_content, TITLE_SIZE);
    _rank = _parts.addPlain(*_content, NOTE_SIZE, ChatParts::GREY);
    _rate = _parts.addDigits(*_content);
    _cup = _content->addChild(create<gpu::Image>(GameSYS::textures->imgs.ico_rate_01()));
    _cup->setPosition(WIDTH - PADDING - _cup->width(), TOP_PADDING);
    _call = _content->addChild(create<TextBox>(_parts, CALL_SIZE));
    _call->setPosition(PADDING, CALL_Y);
    _join = _parts.addButton(*_content, textOf("screens.Clans.buttons.joinBattle"),
                             {this, &BattleMessage::onJoinBattleClick}, ButtonSkin::RECT_BLUE_BUTTON, BUTTON_SIZE);
    LayoutUtil::moveToSameRight(_join, _bg, -PADDING);
    // The call box spans y 136 to 262, so the button's middle comes to 199 and its top to 144.
    LayoutUtil::moveToSameCenterY(_join, _call);
}

void BattleMessage::showMessage()
{
    const Player& player = *Player::instance();
    const bool isOwn = _message->uid == player.uid();
    _title->setColor(isOwn ? OWN_COLOR : ChatParts::WHITE);
    _title->setText(textOf(isOwn ? "screens.Clans.urBattleRequest" : "screens.Clans.mateBattleRequest"));
    _title->move(PADDING, TOP_PADDING);
    _sender->setText(nameOrDefault(_message->name, _message->uid));
    _sender->setX(PADDING);

    _rate->setText(std::to_string(_message->rate));
    LayoutUtil::moveLeftOf(_rate, _cup, -6);
    LayoutUtil::moveToSameCenterY(_rate, _cup);
    // Only a sender found in the clan's member list gives a rank; otherwise the label is left as
    // it is.
    if (const auto sender = player.clan.clan->uidToMember(_message->uid))
        _rank->setText(DesignHelper::RANKS[sender->rank]);
    // The rating and the rank are placed before the name is fitted, because its room ends at the
    // leftmost of them: x 800 and 760 leave 760 - 20 - 30 = 710.
    LayoutUtil::moveToSameRight(_rank, _cup);
    LayoutUtil::moveBelow(_rank, _cup);
    // The name's line passes beside the rating and the rank under it.
    fitToRoom(*_sender, TITLE_SIZE, std::min(_rate->x(), _rank->x()) - NAME_GAP - PADDING);
    LayoutUtil::moveBelow(_sender, _title);

    const std::string call = _message->text.value_or("");
    // An absent text and an empty one both give the default call.
    _call->setText(call.empty() ? textOf("screens.Clans.defaultBattleText") : call);
    _join->setText(
        textOf(_message->battleStarted ? "screens.Clans.buttons.showBattle" : "screens.Clans.buttons.joinBattle"));
    // Players cannot join an invitation of their own.
    _join->setIsDisabled(isOwn);
}

void BattleMessage::onJoinBattleClick()
{
    if (_message->battleStarted)
        return;
    GameSYS::blockArea->block(JOIN_BLOCK);
    // The callbacks have no owner, as the invitation may leave the chat before the answer comes.
    AppSYS::sapi->pushRequest(
        sapi::SAPIRequest("clan.battle.join", Value::object({{"messageId", _message->id}})),
        [](const sapi::SAPIResult& answer) { startBattle(answer); },
        sapi::SAPIOptions{.dropCallback = [] { releaseInput(); }});
}

} // namespace mq::game
