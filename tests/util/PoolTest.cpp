/*
 * Checks two object pools through items that record each activate, clear and destroy as a letter,
 * so the order of the calls shows in one string.
 */
#include "util/Pool.h"

#include <gmock/gmock.h>

namespace mq {
namespace {

struct Item {
    std::string life;

    void activate() { life += 'a'; }
    void clear() { life += 'c'; }
    void destroy() { life += 'd'; }
};

TEST(Pool, ReusesTheLastObjectAndDestroysTheSurplus)
{
    Pool<Item> pool(2);
    const Ref<Item> items[] = {pool.pop(), pool.pop(), pool.pop()};
    pool.push(nullptr);
    for (const Ref<Item>& item : items)
        pool.push(item);
    // The pool holds two, so the third item pushed is cleared and then destroyed; the null pushed
    // before took no place.
    EXPECT_EQ(items[2]->life, "acd");
    EXPECT_EQ(pool.pop(), items[1]);
    EXPECT_EQ(items[1]->life, "aca");
    pool.clear();
    EXPECT_EQ(items[0]->life, "acd");
    EXPECT_EQ(pool.size(), 0);
}

TEST(Pool, EmptiesItselfAfterAQuietSpell)
{
    Pool<Item> pool(8, true, 300);
    for (int i = 0; i < 2; ++i) {
        pool.push(create<Item>());
        runtime::runFor(200);
    }
    // The second push at 200 ms restarted the 300 ms wait, so at 400 ms both items are still
    // there; at 550 ms they are gone.
    EXPECT_EQ(pool.size(), 2);
    runtime::runFor(150);
    EXPECT_EQ(pool.size(), 0);
}

TEST(SimplePool, CountsWhatIsOut)
{
    SimplePool<Item> pool;
    const Ref<Item> items[] = {pool.pop(), pool.pop(), pool.pop()};
    pool.push(items[1]);
    EXPECT_EQ(pool.balance(), 2);
    EXPECT_THAT(pool.clear(), testing::ElementsAre(items[1]));
    EXPECT_EQ(pool.balance(), 0);
    EXPECT_NE(pool.pop(), items[1]);
}

} // namespace
} // namespace mq
