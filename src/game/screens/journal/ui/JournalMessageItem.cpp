/*
 * Lays out the two kinds of item in the messages tab on a common base of plate, body and age line.
 * Each load function sets the texts and places the parts from top to bottom, each one measured
 * from the part above, and calls fitBackground() last, because the plate's height is the height
 * the item reports. A news item also compares its end with the server time every second and
 * reports once when it is reached. Clan mail takes its icon and the sender's rank from the
 * player's current clan.
 */
#include "game/screens/journal/ui/JournalMessageItem.h"

#include "app/AppSYS.h"
#include "app/locale/ILocale.h"
#include "game/GUI/DesignHelper.h"
#include "game/data/Player.h"
#include "game/data/PlayerName.h"
#include "game/data/Server.h"
#include "game/gfx/GFXAssets.h"
#include "game/gfx/Textures.h"
#include "game/lib/NewsLibrary.h"
#include "platform/core/Text.h"
#include "util/IBaseCorePAPI.h"
#include "util/layout/LayoutGroup.h"
#include "util/layout/LayoutUtil.h"

namespace mq::game {

namespace {

// The stretchable middle of the plate's picture; the margins around it keep their size when the
// plate grows, so the corners are not distorted.
constexpr Rectangle BG_GRID{74, 64, 108, 108};
constexpr int BODY_GAP = 15;
constexpr int AGE_SIZE = 28;
constexpr std::uint32_t AGE_COLOR = 0x5C6378;
constexpr double EXPIRY_CHECK_SECONDS = 1;

constexpr int NEWS_TITLE_GAP = 5;
constexpr int NEWS_TITLE_SIZE = 42;
constexpr int MORE_GAP = 20;
constexpr Point MORE_SIZE{360, 90};
constexpr int NEWS_AGE_GAP = 6;

constexpr int MAIL_TITLE_TOP = 20;
constexpr int MAIL_TITLE_SIZE = 42;
constexpr int SENDER_GAP = 10;
constexpr int RANK_OVERLAP = 10;
constexpr int MAIL_AGE_GAP = 5;
constexpr int BOTTOM_PADDING = 15;

} // namespace

std::string journalTitleOf(std::string_view title)
{
    // The limit counts UTF-16 units, so a character outside the basic plane, such as most emoji,
    // uses up two.
    return utf8::cutToUtf16Units(title, DesignHelper::MAX_JOURNAL_MESSAGE_TITLE_CHARS);
}

void JournalMessageItem::init()
{
    _bg = addChild(create<gpu::Image>(GameSYS::textures->bg.bg_message_02()));
    _bg->setScale9Grid(BG_GRID);
    _bg->setWidth(WIDTH);
    _body = _parts.addParagraph(*this, BODY_WIDTH);
    _body->setWordWrap(true);
    // The body's height follows its text, and the parts placed below it depend on that.
    _body->setAutoHeight(true);
    _body->setX(PADDING);
    // Ages change all the time, so they share the atlas of the game's timers.
    _age = ChatParts{{_parts.layer, GameSYS::timersCachPack()}, nullptr}.addPlain(*this, AGE_SIZE, AGE_COLOR);
}

void JournalMessageItem::setTime()
{
    // Milliseconds become whole seconds with the fraction cut off: an age of 90500 gives 90.
    const int age = trunc32((serverNow() - creationTime()) / 1000);
    const std::string text = shortDuration(age) + AppSYS::locale->text("Clans.ago");
    // Most refreshes leave the text as it was and end here, without a new text or layout.
    if (text == _age->text())
        return;
    _age->setText(text);
    // The line's width changes with its text, so it is centred anew.
    LayoutUtil::moveToCenterX(_age, WIDTH / 2.0);
}

void JournalMessageItem::fitBackground(int bottomPadding)
{
    // The plate starts at the item's top, so the age line's lower edge plus the padding is its
    // full height. The age line must have its place before this call.
    _bg->setHeight(LayoutBox(_age).bottom() + bottomPadding);
}

void NewsJournalMessageItem::init()
{
    // Comes first because it adds the plate, and children added later are drawn above it.
    JournalMessageItem::init();
    _icon = addChild(create<gpu::Image>(GameSYS::textures->imgs.messages_01_ico_01()));
    _icon->setPosition(PADDING, PADDING);
    _title = _parts.addPlain(*this, NEWS_TITLE_SIZE);
    _more = _parts.addButton(*this, AppSYS::locale->text("screens.Messages.more"),
                             {this, &NewsJournalMessageItem::onMore}, ButtonSkin::RECT_BLUE_BUTTON, MORE_SIZE);
}

void NewsJournalMessageItem::loadNewsMessage(Ref<NewsLibItem> news, Handler<> onExpired)
{
    _news = std::move(news);
    _onExpired = std::move(onExpired);

    _title->setText(journalTitleOf(_news->title));
    LayoutUtil::moveRightOf(_title, _icon, NEWS_TITLE_GAP);
    LayoutUtil::moveToSameTop(_title, _icon);
    // The text goes in before anything is placed under the body, since it decides the body's
    // height.
    _body->setText(_news->message);
    LayoutUtil::moveBelow(_body, _icon, BODY_GAP);
    LayoutUtil::moveBelow(_more, _body, MORE_GAP);
    LayoutUtil::moveToRightBound(_more, WIDTH - PADDING);
    setTime();
    LayoutUtil::moveBelow(_age, _more, NEWS_AGE_GAP);
    fitBackground(BOTTOM_PADDING);

    // Ends the check of an earlier load; otherwise two chains of checks would run side by side.
    _expiryCheck.kill();
    _expiryCheck = tween::delayedCall(EXPIRY_CHECK_SECONDS, {this, &NewsJournalMessageItem::checkExpiry});
}

double NewsJournalMessageItem::creationTime() const
{
    return _news ? _news->creation : 0;
}

double NewsJournalMessageItem::dateEnd() const
{
    return _news ? _news->dateEnd : 0;
}

void NewsJournalMessageItem::checkExpiry()
{
    // The check renews itself until the end is reached: for an end at 10000 it goes on at 9999 and
    // reports at 10000.
    if (_news->dateEnd > serverNow()) {
        _expiryCheck = tween::delayedCall(EXPIRY_CHECK_SECONDS, {this, &NewsJournalMessageItem::checkExpiry});
        return;
    }
    // Empties the member before the call, so a second report is impossible. The handler may also
    // remove this item from its list, so nothing of the item is used afterwards.
    std::exchange(_onExpired, {})();
}

void NewsJournalMessageItem::onMore()
{
    if (!_news->url.empty())
        AppSYS::corePAPI->navigateToURL(_news->url);
}

void ClanJournalMessageItem::init()
{
    JournalMessageItem::init();
    _clanIcon = addChild(create<gpu::Image>());
    _clanIcon->setRenderLayer(_clanIconLayer);
    _sender = _parts.addPlain(*this, 32);
    _rank = _parts.addPlain(*this, 28, ChatParts::GREY);
    _title = _parts.addPlain(*this, MAIL_TITLE_SIZE);
    LayoutUtil::moveToPosition(_title, PADDING, MAIL_TITLE_TOP);
}

void ClanJournalMessageItem::loadClanMessage(Ref<ClanMessage> message)
{
    _message = std::move(message);
    const Ref<ClanData> clan = Player::instance()->clan.clan;
    // Without a clan, icon 0 is used.
    _clanIcon->setTexture(GameSYS::assets->getClanIcon(clan ? clan->clanIcon : 0, GFXAssets::IconSize::Small));
    // The icon takes on the new texture's size before its right edge is aligned, as that depends
    // on the width.
    _clanIcon->readjustSize();
    LayoutUtil::moveToRightBound(_clanIcon, WIDTH - PADDING);
    _clanIcon->setY(PADDING);

    _sender->setText(nameOrDefault(_message->name, _message->uid));
    // A sender who has left the clan has no rank any more.
    const Ref<ClanMember> member = clan ? clan->uidToMember(_message->uid) : nullptr;
    _rank->setText(member ? DesignHelper::RANKS[member->rank] : "");
    // Name and rank are first arranged as a block, with the rank drawn 10 up into the name's box,
    // and the block is then placed beside the clan icon as one.
    LayoutGroup lines(_sender, _rank);
    lines.arrangeInVerticalLineWithSpacing(-RANK_OVERLAP);
    lines.arrangeToSameRight();
    LayoutUtil::moveLeftOf(lines, _clanIcon, -SENDER_GAP);
    LayoutUtil::moveToSameCenterY(lines, _clanIcon);

    _title->setText(journalTitleOf(_message->header));
    // Mail without a text gets an empty body.
    _body->setText(_message->text.value_or(""));
    LayoutUtil::moveBelow(_body, _clanIcon, BODY_GAP);
    setTime();
    LayoutUtil::moveBelow(_age, _body, MAIL_AGE_GAP);
    fitBackground(BOTTOM_PADDING);
}

std::string ClanJournalMessageItem::id() const
{
    // The messages tab uses this id to find out whether the mail still exists and whether it
    // already has an item.
    return _message ? _message->id : "";
}

double ClanJournalMessageItem::creationTime() const
{
    return _message ? _message->creation : 0;
}

} // namespace mq::game
