/*
 * Keeps the badges on the menu buttons in step with the player's data. Each badge subscribes in
 * init() to the signals that can change it, and works out its look anew in refresh(), ending with
 * the base version, which centres the count. The clan and market badges also follow screen
 * changes, because a visit marks what is there as seen. Between refreshes they hold only small
 * marks: times, flags and the last count.
 */
#include "game/screens/badges/Stickers.h"

#include "game/GameSYS.h"
#include "game/data/Player.h"
#include "game/data/Server.h"
#include "game/gfx/Textures.h"
#include "game/lib/ControlLibrary.h"
#include "game/module/MainModeManager.h"
#include "game/screens/ScreenLabels.h"
#include "util/layout/LayoutUtil.h"

#include <algorithm>

namespace mq::game {

namespace {

bool isCurrent(ScreenKind kind)
{
    return isScreen(MainModeManager::instance()->currentScreen(), kind);
}

bool isMarketUnlocked()
{
    // The library's value is the lowest level that unlocks the market, so reaching it exactly is
    // enough.
    return Player::instance()->level.level.intValue() >= ControlLibrary::instance()->canUnlockMarket();
}

template <class List, class Test> int countOf(const List& list, Test test)
{
    return static_cast<int>(std::ranges::count_if(list, test));
}

} // namespace

void Sticker::init()
{
    _background = addChild(create<gpu::Image>(GameSYS::textures->imgs.item_reminder_bg_02_03()));
    _count = ScreenLabels().add(*this, "1", 42);
    setVisible(false);
}

void Sticker::refresh()
{
    // Needed after each change of text, as "1" and "12" differ in width.
    LayoutUtil::moveToSameCenter(_count, _background);
}

void Sticker::showCount(int count, Color color)
{
    setVisible(count > 0);
    // A hidden badge keeps its old text and picture; the next count above 0 replaces both.
    if (count == 0)
        return;
    const auto& pictures = GameSYS::textures->imgs;
    _background->setTexture(color == Color::Red ? pictures.item_reminder_bg_02_03()
                                                : pictures.item_reminder_bg_02_01());
    _count->setText(std::to_string(count));
}

void CardsStiker::init()
{
    Sticker::init();
    Player& player = *Player::instance();
    // Soft money is watched too, because it decides which upgrades the player can pay for.
    for (Signal* signal :
         {&player.controller.onCardsChange, &player.cards.onCardCountChanged, &player.money.soft.onChange})
        signal->addHandler({this, &CardsStiker::refresh});
    refresh();
}

void CardsStiker::refresh()
{
    const Player& player = *Player::instance();
    const CardList cards = player.cards.playerCards();
    // New cards win outright: with 2 new cards and 5 possible upgrades the badge shows a red 2,
    // and the upgrades are not counted.
    if (const int newCards = countOf(cards, [](const auto& card) { return card->isNew; }); newCards > 0)
        showCount(newCards, Color::Red);
    else
        showCount(countOf(cards, [&](const auto& card) { return player.canUpgrade(*card); }), Color::Green);
    Sticker::refresh();
}

void ClansSticker::init()
{
    Sticker::init();
    // Messages from before the badge was created count as read.
    _lastTime = serverNow();
    PlayerClanData& clan = Player::instance()->clan;
    for (Signal* signal : {&clan.onMessageListChange, &clan.onMessageParamsChange, &clan.onJournalMessagesRemove})
        signal->addHandler({this, &ClansSticker::refresh});
    clan.onMemberJoin.addHandler({this, &ClansSticker::checkRequest});
    clan.onMemberLeaveClan.addHandler({this, &ClansSticker::checkRequest});
    // This signal and the next carry the answer themselves, so they set the flag without going
    // through checkRequest().
    clan.onCardRequestStampBegin.addHandler({this, [this] { setCanRequest(false); }});
    Player::instance()->controller.canRequest.addHandler({this, [this] { setCanRequest(true); }});
    MainModeManager::instance()->onScreenChange.addHandler({this, &ClansSticker::onScreenChange});
    checkRequest();
}

void ClansSticker::checkRequest()
{
    const PlayerClanData& data = Player::instance()->clan;
    // The clan is tested before its members are read. A clan of one fails, since nobody else is
    // there to give a card.
    setCanRequest(serverNow() >= data.cardStamp && data.clan && data.clan->members.size() > 1);
}

void ClansSticker::setCanRequest(bool canRequest)
{
    _canRequest = canRequest;
    refresh();
}

void ClansSticker::onScreenChange(const Ref<IScreenView>&, const Ref<IScreenView>& previous)
{
    // Leaving the clan screen marks all that came in during the visit as read. It has to happen
    // before refresh(), which counts from _lastTime.
    if (isScreen(previous, ScreenKind::Clan))
        _lastTime = serverNow();
    refresh();
}

void ClansSticker::refresh()
{
    const PlayerClanData& data = Player::instance()->clan;
    if (!data.hasClan() || !data.clan)
        return setVisible(false);

    // The journal counts clan mail.
    _newMessageCount = countOf(data.clan->messages, [this](const auto& message) {
        return message->creation > _lastTime && !message->battleStarted &&
               message->type != ClanMessage::TYPE_CLAN_DELIVERY;
    });
    // Has to follow the count, which would otherwise overwrite the zero.
    if (isCurrent(ScreenKind::Clan))
        readAll();
    // Three new messages and a possible request show a red 4; the request alone shows a green 1;
    // neither hides the badge.
    showCount(_newMessageCount + (_canRequest ? 1 : 0), _newMessageCount > 0 ? Color::Red : Color::Green);
    Sticker::refresh();
}

void MarketSticker::init()
{
    Sticker::init();
    Player& player = *Player::instance();
    // Offers stamped later than the last recorded visit have not been seen yet.
    _newCards = player.market.stamp > player.market.viewStamp;
    if (!isMarketUnlocked())
        _unlockWait.on(player.level.level.onChange, {this, &MarketSticker::onLevelChanged});
    player.market.onCardsChanged.addHandler({this, &MarketSticker::onNewCards});
    MainModeManager::instance()->onScreenChange.addHandler({this, &MarketSticker::onScreenChange});
    refresh();
}

void MarketSticker::onLevelChanged()
{
    if (!isMarketUnlocked())
        return;
    // The level matters only until the unlock. From then on the offers count as new, which brings
    // the badge up for the first time.
    _unlockWait.close();
    onNewCards();
}

void MarketSticker::onNewCards()
{
    _newCards = true;
    refresh();
}

void MarketSticker::onScreenChange(const Ref<IScreenView>& screen, const Ref<IScreenView>& previous)
{
    constexpr double REPORT_INTERVAL = 30'000;
    double& viewStamp = Player::instance()->market.viewStamp;
    const bool isVisit = isScreen(screen, ScreenKind::Market) || isScreen(previous, ScreenKind::Market);
    // Entering and leaving both count as visits, but one soon after the last is not reported: with
    // viewStamp at 100'000, a visit at 120'000 is skipped and one at 130'001 is sent.
    if (isVisit && viewStamp < serverNow() - REPORT_INTERVAL) {
        sendRequest("market.view", Value::object());
        // Set here at once, so the next check does not depend on an answer from the server.
        viewStamp = serverNow();
    }
    refresh();
}

void MarketSticker::refresh()
{
    if (!isMarketUnlocked())
        return setVisible(false);
    // The flag stays down after the player leaves, until onNewCards() raises it again.
    if (isCurrent(ScreenKind::Market))
        _newCards = false;
    setVisible(_newCards);
    Sticker::refresh();
}

} // namespace mq::game
