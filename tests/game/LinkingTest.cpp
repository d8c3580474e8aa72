/*
 * Checks the manager that links loaded items by asking them in turn until none is left waiting. An
 * item answers through a callback with two flags: whether it is linked, and whether it made
 * progress. link() runs one linkage and reduces its result to a string, so a test can compare
 * success, an error and an endless wait alike.
 */
#include "game/lib/ArenaLibrary.h"
#include "game/linkedData/LinkedDataManager.h"
#include "platform/runtime/Runtime.h"
#include "tests/support/UncaughtErrors.h"
#include "tests/support/game/GameData.h"

#include <gmock/gmock.h>

namespace mq::game {
namespace {

using testing::ElementsAre;

struct Item : ILinkedData {
    explicit Item(std::function<void(const LinkCallback&)> onAsked) : answer(std::move(onAsked)) {}
    void postLoad(const LinkCallback& callback) override { answer(callback); }

    std::function<void(const LinkCallback&)> answer;
};

/// Like the player, it is asked after the arenas and has its cards only then.
struct Cards : ICardCollection, ILinkedData {
    bool cardsLoaded() const override { return loaded; }
    Ref<CardData> cardByLibID(int cardId) const override
    {
        asked.push_back(cardId);
        return nullptr;
    }
    void postLoad(const LinkCallback& callback) override
    {
        loaded = true;
        callback(true, true);
    }

    bool loaded = false;
    mutable std::vector<int> asked;
};

/// "linked", the error that stopped the linking, or "" while it waits.
std::string link()
{
    std::string outcome;
    Object listener;
    // An error replaces the outcome and success is appended, so a second completion would show up
    // as linkedlinked.
    runtime::onUncaughtError().addHandler({&listener, [&](const Error& error) { outcome = error.what(); }});
    runtime::guarded([&] { LinkedDataManager::instance()->makeLinkage({&listener, [&] { outcome += "linked"; }}); });
    runtime::runFor(500);
    test::takeUncaughtErrors();
    return outcome;
}

TEST(Linking, ItemsAreAskedInTurnWhileAnyMakesProgress)
{
    std::string asked;
    const auto& manager = LinkedDataManager::instance();
    manager->addItem(create<Item>([&](const auto& callback) {
        // The answer comes a frame later, when this call has returned, so callback is captured by
        // value and not by reference.
        runtime::callAfterFrames(1, unowned([&, callback] {
                                     asked += 'a';
                                     callback(asked.size() > 4, true);
                                 }));
    }));
    manager->addItem(create<Item>([&](const auto& callback) {
        asked += 'b';
        manager->addItem(create<Item>([&](const auto& late) {
            asked += 'c';
            late(true, false);
        }));
        callback(true, false);
    }));
    EXPECT_EQ(link(), "linked");
    // a is unfinished at lengths 1 and 3 and done at 5. b finishes at once but adds c while being
    // asked, and c gets its turn after the waiting a.
    EXPECT_EQ(asked, "abaca");
    EXPECT_EQ(link(), "linked");
}

TEST(Linking, ArenasWaitForThePlayersCards)
{
    const Value data = test::gameData();
    test::loadLibraries(data);
    const auto cards = create<Cards>();
    LibraryLinks::cards = cards;
    // The arenas wait for cards that nothing supplies, so the linkage stops with an error instead
    // of going round for ever.
    EXPECT_EQ(link(), "infinite linkage!");
    EXPECT_FALSE(ArenaLibrary::instance()->getItem(1)->bg);

    LinkedDataManager::instance()->addItem(cards);
    EXPECT_EQ(link(), "linked");
    // The total over both runs is one lookup per card record, so the failed run added none.
    EXPECT_EQ(cards->asked.size(), data["card"].size());
    const auto arena = ArenaLibrary::instance()->getItem(1);
    EXPECT_THAT((std::array{arena->uiAnim->title, arena->bg->title, arena->bgAnim->title}),
                ElementsAre("arena1", "arena1 bg", "arena1 bgAnim"));
}

} // namespace
} // namespace mq::game
