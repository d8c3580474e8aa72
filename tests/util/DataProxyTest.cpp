#include "util/DataProxy.h"

#include "platform/core/Json.h"
#include "tests/support/Thrown.h"
#include "util/ErrorProxy.h"
#include "util/Errors.h"

#include <gtest/gtest.h>

namespace mq {
namespace {

using test::thrownBy;

DataProxy sample()
{
    return DataProxy(parseJson(R"({"text": "12abc", "word": "abc", "hex": " -0x1F", "real": -3.9, "huge": 4294967295,
        "yes": true, "no": "false", "nil": null, "zero": 0, "sex": "female",
        "price": {"items": [{"count": 7}, 2], "bonus": 1}})"));
}

TEST(DataProxy, ConvertsWhatItFinds)
{
    const DataProxy data = sample();
    EXPECT_EQ(data.getInt("price.items.0.count"), 7);
    EXPECT_EQ(data.getInt("text"), 12);
    EXPECT_EQ(data.getInt("hex"), -31);
    EXPECT_EQ(data.getInt("real"), -3);
    EXPECT_EQ(data.getInt("huge"), -1);
    EXPECT_EQ(data.getNumber("text"), 12);
    EXPECT_TRUE(data.getBool("yes"));
    EXPECT_FALSE(data.getBool("no", true, true));
    EXPECT_EQ(data.getString("real"), "-3.9");
    EXPECT_EQ(data.getString("yes"), "true");
    EXPECT_EQ(data.getSex("sex"), SexType::FEMALE);
}

TEST(DataProxy, SaysWhereAPathEnds)
{
    const DataProxy data = sample();
    const std::pair<const char*, const char*> cases[] = {
        {"gold", "property 'gold' is not found"},
        {"price.x.count", "property 'x' is not found in path 'price.x.count'"},
        {"price.items.2", "property '2' is not found in path 'price.items.2'"},
        {"price.items.-1", "property '-1' is not found in path 'price.items.-1'"},
        {"price.items.0x", "property '0x' is not found in path 'price.items.0x'"},
        {"nil.a", "node 'nil' is not found in path 'nil.a'"},
        {"zero.a", "node 'zero' is not found in path 'zero.a'"},
        {"price.", "invalid path: price."},
    };
    for (const auto& [path, message] : cases) {
        EXPECT_EQ(thrownBy([&] { data.getValue(path); }), message);
        EXPECT_FALSE(data.hasPath(path)) << path;
        EXPECT_EQ(data.getInt(path, true, 5), 5) << path;
    }
    EXPECT_EQ(thrownBy([&] { data.getChild("zero").getInt("a"); }), "root value is null");
    EXPECT_FALSE(data.hasPath(""));
}

TEST(DataProxy, RefusesUnfitValuesUnlessOptional)
{
    const DataProxy data = sample();
    EXPECT_EQ(thrownBy([&] { data.getInt("word"); }), "can't parse int from string");
    EXPECT_EQ(thrownBy([&] { data.getNumber("word"); }), "can't parse float from string");
    EXPECT_EQ(thrownBy([&] { data.getInt("yes"); }), "result type is wrong");
    EXPECT_EQ(thrownBy([&] { data.getBool("zero"); }), "result type is wrong");
    EXPECT_EQ(thrownBy([&] { data.getString("price"); }), "result type is wrong");
    EXPECT_EQ(thrownBy([&] { data.getArray("price"); }), "result type is wrong");
    EXPECT_EQ(thrownBy([&] { data.getObject("price.items"); }), "result type is wrong");
    EXPECT_EQ(thrownBy([&] { data.getSex("word"); }), "unknown sex name: abc");
    EXPECT_EQ(thrownBy([&] { data.getList("price"); }), "list is not found");
    EXPECT_EQ(thrownBy([&] { data.getMap("price.items"); }), "map-object is not found");
    EXPECT_EQ(data.getInt("yes", true, 7), 7);
    EXPECT_EQ(data.getSex("missing", true, SexType::MALE), SexType::MALE);
}

TEST(DataProxy, TellsNullFromMissing)
{
    const DataProxy data = sample();
    EXPECT_TRUE(data.hasPath("nil"));
    EXPECT_EQ(data.getStringOrNull("nil", true, "default"), std::nullopt);
    EXPECT_EQ(data.getString("nil", true, "default"), "");
    EXPECT_EQ(data.getString("missing", true, "default"), "default");
    EXPECT_TRUE(data.getList("nil").empty());
    EXPECT_TRUE(data.getChild("nil"));
    EXPECT_FALSE(data.getChild("missing", true));
}

TEST(DataProxy, ChildrenKnowTheirKeysAndShareTheTree)
{
    const DataProxy data = sample();
    EXPECT_EQ(data.getChild("price.items").key(), "items");
    EXPECT_EQ(data.getList("price.items").at(1).getInt(), 2);
    const DataProxy::Map price = data.getMap("price");
    ASSERT_EQ(price.size(), 2u);
    EXPECT_EQ(price[0].first, "items");
    EXPECT_EQ(price[1].second.key(), "bonus");

    data.getObject("price").set("bonus", 9);
    EXPECT_EQ(data.getInt("price.bonus"), 9);
}

TEST(ErrorProxy, DescribesEachKindOfFailure)
{
    EXPECT_EQ(ErrorProxyFactory::create("").toString(), "Custom error");
    EXPECT_EQ(ErrorProxyFactory::create("x").toString(), "Custom error: message=x");
    EXPECT_EQ(ErrorProxyFactory::create("", "", "io").toString(), "Custom error: type=io");
    EXPECT_EQ(ErrorProxyFactory::create("x", "7", "", "stack").toString(), "Custom error: code=7, message=x");
    EXPECT_EQ(toJson(ErrorProxyFactory::create("x", "7").toValue()), R"({"code":"7","message":"x"})");

    EXPECT_EQ(ErrorProxyFactory::create(JsonError("bad")).toString(), "SyntaxError: bad");
    EXPECT_EQ(ErrorProxyFactory::create(Error("")).toString(), "Error");
    EXPECT_EQ(ErrorProxyFactory::create(SingletonError(3)).getCode(), "3");
    EXPECT_EQ(ErrorProxyFactory::create(SingletonError()).toString(), "SingletonError: Singleton error");
    EXPECT_EQ(ErrorProxyFactory::create(AbstractError()).getType(), "AbstractError");
    EXPECT_EQ(ErrorProxyFactory::create(std::out_of_range("index")).getCode(), "0");

    const ErrorProxy event = ErrorProxyFactory::create(ErrorEvent{"ioError", "refused", 2031, "socket"});
    EXPECT_EQ(toJson(event.toValue()),
              R"({"code":"2031","type":"ioError","message":"refused","stack":"target=socket, phase=2"})");
}

} // namespace
} // namespace mq
