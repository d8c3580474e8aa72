/*
 * Checks the life of counted objects from `create` to the last reference: construction, the `init`
 * call that follows it, access through interfaces, and weak references that turn empty when the
 * object goes. Both objects derived from `Object` and plain structs are covered, and a failure
 * halfway has to leave no live reference.
 */
#include "platform/core/Ref.h"

#include "platform/core/Error.h"

#include <gtest/gtest.h>

namespace mq {
namespace {

struct INamed {
    virtual ~INamed() = default;
    virtual std::string name() const = 0;
};

struct Base : Object, INamed {
    std::string nameAtInit;
    Weak<Base> self;

    // A reference taken and dropped in the constructor must not end the object.
    Base() : self(Ref(this)) {}
    std::string name() const override { return "base"; }
    // In the constructor a virtual call would still reach `Base::name`. `init` runs on the
    // complete object, so a `Derived` records "derived".
    void init() override { nameAtInit = name(); }
};

struct Derived : Base {
    std::string name() const override { return "derived"; }
};

TEST(Ref, CreateCallsInitOnTheFinishedObject)
{
    const auto object = create<Derived>();
    EXPECT_EQ(object->nameAtInit, "derived");
    EXPECT_EQ(object->self.lock(), object);
}

TEST(Ref, AnInterfaceKeepsTheWholeObjectAlive)
{
    // `INamed` is not itself an `Object`, yet a reference to it has to count for the whole
    // `Derived`.
    Ref<INamed> named = create<Derived>();
    const Weak<Derived> observer = named.as<Derived>();
    EXPECT_EQ(observer->name(), "derived");
    // A cast to a type the object does not have gives an empty reference.
    EXPECT_FALSE(create<Base>().as<Derived>());

    named.reset();
    EXPECT_FALSE(observer);
    EXPECT_FALSE(observer.lock());
}

TEST(Ref, AMissingObjectThrows)
{
    EXPECT_THROW(Ref<Base>()->name(), Error);
    // The temporary reference is the sole owner, so the object is gone at the end of this
    // statement.
    const Weak<Base> gone = create<Base>();
    EXPECT_THROW(gone->name(), Error);
}

TEST(Ref, AFailedConstructionLeavesNothingBehind)
{
    struct Fragile : Object {
        Fragile(Weak<Fragile>& observer, bool failEarly)
        {
            // Lets the test look at the object from outside after either failure: in the
            // constructor, or in `init` when construction is already complete.
            observer = this;
            if (failEarly)
                throw Error("constructor");
        }
        void init() override { throw Error("init"); }
    };
    for (const bool failEarly : {true, false}) {
        Weak<Fragile> observer;
        EXPECT_THROW(create<Fragile>(observer, failEarly), Error);
        EXPECT_FALSE(observer);
    }
}

TEST(Ref, APlainObjectDiesWithItsLastRefAndItsObserversSeeThat)
{
    // Has no `Object` base, so the count has to be kept apart from it. Copying is deleted, which
    // leaves the constructor and destructor as the sole places where `alive` changes.
    struct Counted {
        int& alive;
        explicit Counted(int& count) : alive(++count) {}
        Counted(const Counted&) = delete;
        Counted& operator=(const Counted&) = delete;
        ~Counted() { --alive; }
    };
    int alive = 0;
    Ref<Counted> counted = create<Counted>(alive);
    const Weak<Counted> observer = counted;
    // A reference to const shares the same count and keeps the object alive when the first one is
    // reset.
    Ref<const Counted> second = counted;
    counted.reset();
    EXPECT_EQ(alive, 1);
    EXPECT_EQ(observer.lock().get(), second.get());

    second.reset();
    EXPECT_EQ(alive, 0);
    EXPECT_FALSE(observer);
    EXPECT_FALSE(observer.lock());
}

TEST(Ref, AFailedConstructionOfAPlainObjectLeavesNothingBehind)
{
    struct Fragile {
        explicit Fragile(bool fail)
        {
            if (fail)
                throw Error("constructor");
        }
    };
    EXPECT_THROW(create<Fragile>(true), Error);
    EXPECT_TRUE(create<const Fragile>(false));
}

TEST(Ref, CanBeAssignedFromInsideWhatItReleases)
{
    struct Link {
        int number;
        Ref<Link> next;
    };
    Ref<Link> head = create<Link>(1, create<Link>(2));
    // The source of this assignment lies inside the link that the assignment releases. The new
    // target has to be secured before the old one is let go, or `next` would be read after its
    // destruction.
    head = head->next;
    EXPECT_EQ(head->number, 2);
}

} // namespace
} // namespace mq
