/*
 * Keeps news and clan mail in one sorted list of items. News items are made once, in init(), and
 * can only be removed later, while mail is compared with the clan's messages at each load() and
 * whenever the clan signals a change. After the list has been changed, updateLayuout() sorts and
 * stacks it, stores the new height and tells the screen through onLayoutChanged. refreshAges()
 * schedules itself again to keep the age lines current.
 */
#include "game/screens/journal/ui/MessageContent.h"

#include "display/textureCache/TextureCache.h"
#include "game/data/Player.h"
#include "game/data/Server.h"
#include "game/lib/NewsLibrary.h"
#include "game/screens/journal/ui/JournalMessageItem.h"

#include <algorithm>

namespace mq::game {

using display::TextureCache;

namespace {

constexpr int CACHE_SIZE = 2048;
constexpr int CACHE_PADDING = 2;
constexpr int FIRST_Y = 20;
constexpr int ITEM_GAP = 40;
constexpr double AGE_REFRESH_SECONDS = 20;

bool isMail(const ClanMessage& message)
{
    return message.type == ClanMessage::TYPE_CLAN_DELIVERY;
}

} // namespace

void MessageContent::init()
{
    _holder = addChild(create<gpu::Sprite>());
    const auto labels = addChild(create<gpu::RenderLayer>("text"));
    _clanIconLayer = addChild(create<gpu::RenderLayer>("clan icon layer"));
    const Ref<TextureCache> cache = TextureCache::create(CACHE_SIZE, CACHE_SIZE, TextureCache::UNKNOWN_ELEMENT_SIZE,
                                                         TextureCache::UNKNOWN_ELEMENT_SIZE, CACHE_PADDING, true);
    // The journal's messages are shown at their size only.
    cache->sendWithoutReducedCopies();
    // Must be set before addNews(), which passes it to each item.
    _parts = {{labels, cache}, nullptr};
    addNews();
    updateLayuout();
}

/// Only now: a news entry that has already ended never shows.
void MessageContent::addNews()
{
    for (const Ref<NewsLibItem>& news : NewsLibrary::instance()->list()) {
        if (news->dateEnd <= serverNow())
            continue;
        const auto item = create<NewsJournalMessageItem>(_parts);
        // The item's expiry leads to onMessagesRemoved(), which tests the whole list, so the
        // handler need not say which entry ended.
        item->loadNewsMessage(news, {this, &MessageContent::onMessagesRemoved});
        _messageItemsList.push_back(item);
        _holder->addChild(item);
    }
}

void MessageContent::load()
{
    PlayerClanData& clan = Player::instance()->clan;
    showing().on(clan.onJournalMessagesAdded, {this, &MessageContent::onMessagesAdded});
    showing().on(clan.onJournalMessagesRemove, {this, &MessageContent::onMessagesRemoved});
    // Items outlive a visit, so what has ended, been deleted or belonged to a former clan goes
    // first, and then mail without an item is added.
    tryRemoveMessages();
    tryAddClanMessages();
    // Kept items still show the ages of the last visit.
    refreshAges();
    updateLayuout();
}

void MessageContent::onMessagesAdded()
{
    tryAddClanMessages();
    updateLayuout();
}

void MessageContent::onMessagesRemoved()
{
    tryRemoveMessages();
    updateLayuout();
}

void MessageContent::tryRemoveMessages()
{
    const PlayerClanData& clan = Player::instance()->clan;
    const double now = serverNow();
    // Mail stays only while the clan still has a message with its id; without a clan all mail goes
    // and the news remain. The null test on the clan comes before the lookup that needs it.
    std::erase_if(_messageItemsList, [&](const Ref<JournalMessageItem>& item) {
        // A news entry goes as soon as its end is no longer ahead, as its expiry check sees it.
        const bool stale = item->isNews() ? item->dateEnd() <= now
                                          : !clan.hasClan() || !clan.clan || !clan.clan->messageById(item->id());
        if (stale)
            item->removeFromParent(true);
        return stale;
    });
}

void MessageContent::tryAddClanMessages()
{
    const PlayerClanData& clan = Player::instance()->clan;
    if (!clan.hasClan() || !clan.clan)
        return;
    // Suspended only after the early return above, so that each suspend meets its resume.
    TextureCache::suspendAllCaches();
    for (const Ref<ClanMessage>& message : clan.clan->messages) {
        // Messages of other types are passed over. Items added in this loop are searched too, so
        // an id that occurs twice gets one item.
        if (!isMail(*message) ||
            std::ranges::any_of(_messageItemsList, [&](const auto& item) { return item->id() == message->id; }))
            continue;
        const auto item = create<ClanJournalMessageItem>(_parts, _clanIconLayer);
        item->loadClanMessage(message);
        _messageItemsList.push_back(item);
        _holder->addChild(item);
    }
    TextureCache::resumeAllCaches();
}

bool MessageContent::sortByTypeAndCreation(const Ref<JournalMessageItem>& a, const Ref<JournalMessageItem>& b)
{
    // Items created at the same time compare as equal, and the stable sort leaves them in their
    // order. News from 100 with mail from 200 and 300 gives the news, then 300, then 200.
    if (a->isNews() != b->isNews())
        return a->isNews();
    return a->creationTime() > b->creationTime();
}

void MessageContent::updateLayuout()
{
    std::ranges::stable_sort(_messageItemsList, &MessageContent::sortByTypeAndCreation);
    int y = FIRST_Y;
    for (const auto& item : _messageItemsList) {
        item->setPosition(0, y);
        y += item->baseHeight() + ITEM_GAP;
    }
    // Leaves out the gap after the last item: heights of 200 and 300 put the items at 20 and 260,
    // y ends at 600 and the height is 560.
    _height = _messageItemsList.empty() ? 0 : y - ITEM_GAP;
    // Sent after _height is stored, because the screen measures the tab while it handles this.
    onLayoutChanged.send();
}

void MessageContent::refreshAges()
{
    TextureCache::suspendAllCaches();
    for (const auto& item : _messageItemsList)
        item->setTime();
    TextureCache::resumeAllCaches();
    // load() also gets here, so a refresh still pending is dropped first; otherwise each visit
    // could add another chain of refreshes.
    _ageRefresh.kill();
    _ageRefresh = showing().delayedCall(AGE_REFRESH_SECONDS, {this, &MessageContent::refreshAges});
}

std::vector<Ref<gpu::DisplayObject>> MessageContent::items() const
{
    return {_messageItemsList.begin(), _messageItemsList.end()};
}

} // namespace mq::game
