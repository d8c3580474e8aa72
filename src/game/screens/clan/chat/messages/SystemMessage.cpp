/*
 * Shows a clan notice about a member who joined, left or changed rank. The type of the message
 * chooses both the wording, through noticeOf, and the look, through showMessage. Since the texts
 * vary in length, the column is arranged and the background fitted anew each time a message is
 * shown.
 */
#include "game/screens/clan/chat/messages/SystemMessage.h"

#include "app/AppSYS.h"
#include "app/locale/ILocale.h"
#include "game/data/PlayerName.h"
#include "game/gfx/Textures.h"
#include "util/layout/LayoutUtil.h"

namespace mq::game {

namespace {

constexpr std::uint32_t GOOD_NEWS_COLOR = 0x2A7A1E;
constexpr std::uint32_t BAD_NEWS_COLOR = 0x8E1F26;

// Builds the localized notice from the message's type and the one who acted. An unknown type gives
// an empty string, so the entry then shows only its title and age.
std::string noticeOf(const ClanMessage& message)
{
    // The one who let in, expelled, promoted or demoted the member may never have chosen a name either.
    const std::string actor = message.ownUid == 0 ? message.ownName : nameOrDefault(message.ownName, message.ownUid);
    // Both parameters are filled in for each wording, so the rank must be a valid index into RANKS
    // even for a notice of joining. The name is passed as a DistrustedString because players
    // choose it themselves.
    const auto text = [&](const std::string& subKey) {
        return AppSYS::locale->text("Clans.systemMessage." + subKey, {{"playerName", app::DistrustedString{actor}},
                                                                      {"rank", DesignHelper::RANKS[message.rank]}});
    };
    // With no actor, or with the member as actor, the "self" wording is used: uid 7 with ownUid 7
    // or 0 has left, while uid 7 with ownUid 9 was removed by someone else.
    const bool byOwnWill = message.ownUid == 0 || message.ownUid == message.uid;
    switch (message.systemType) {
    case ClanMessage::SYSTEM_JOIN_TYPE:
        return text(byOwnWill ? "join.selfMessage" : "join.message");
    case ClanMessage::SYSTEM_LEAVE_TYPE:
        return text(byOwnWill ? "leave.selfMessage" : "leave.message");
    case ClanMessage::SYSTEM_INCREASE_TYPE:
        return text("increase.message");
    case ClanMessage::SYSTEM_DECREASE_TYPE:
        return text("decrease.message");
    default:
        return {};
    }
}

} // namespace

void SystemMessage::init()
{
    BaseClanMessage::init();
    _title = _parts.add(*_content, {}, TITLE_SIZE);
    _notice = _parts.addParagraph(*_content, WIDTH - 2 * PADDING);
    _notice->setHAlign(display::Align::CENTER);
    addAgeLine(display::Align::CENTER);
}

void SystemMessage::showMessage()
{
    // Whatever is neither a join nor a promotion gets the other look, unknown types included.
    const bool isGoodNews = _message->systemType == ClanMessage::SYSTEM_JOIN_TYPE ||
                            _message->systemType == ClanMessage::SYSTEM_INCREASE_TYPE;
    setBackground(isGoodNews ? GameSYS::textures->bg.clan_bg_05() : GameSYS::textures->bg.clan_bg_04());
    _age->setColor(isGoodNews ? GOOD_NEWS_COLOR : BAD_NEWS_COLOR);
    _title->setText(nameOrDefault(_message->name, _message->uid));
    fitToRoom(*_title, TITLE_SIZE, WIDTH - 2 * PADDING);
    _notice->setText(noticeOf(*_message));

    // The texts must be set before this point, as the column's height follows from them. The
    // title's position starts the column, and the same padding is added above and below it.
    LayoutGroup column(_title, _notice, _age);
    _title->setY(TOP_PADDING);
    column.arrangeInVerticalLineWithSpacing(0);
    column.arrangeToSameCenterX(_bg);
    fitHeight(column.baseHeight() + 2 * TOP_PADDING);
}

} // namespace mq::game
