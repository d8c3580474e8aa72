/*
 * Checks the value types that carry a call without any server: how SAPIRequest builds its
 * parameters, how SAPIResult collects partial answers, and how SAPIError turns into text.
 */
#include "platform/core/Json.h"
#include "sapi/SAPIRequest.h"
#include "sapi/SAPIResult.h"

#include <gmock/gmock.h>

namespace mq::sapi {

TEST(Requests, AFilterJoinsTheParametersAndNullBecomesAnEmptyText)
{
    const Value filter = parseJson(R"({"cards":1})");
    EXPECT_EQ(toJson(SAPIRequest("lib", {}, filter).params()), R"({"filter":{"cards":1}})");
    EXPECT_EQ(toJson(SAPIRequest("lib", parseJson(R"({"a":2})"), filter).params()), R"({"a":2,"filter":{"cards":1}})");

    SAPIRequest request("deck.change");
    // Clearing a name on a request without parameters must leave them absent, not create an empty
    // object.
    request.clearParam("id");
    EXPECT_TRUE(request.params().isAbsent());
    request.setParam("id", nullptr);
    request.setParam("deck", Value());
    request.setParam("slot", 3);
    request.clearParam("slot");
    EXPECT_EQ(toJson(request.params()), R"({"id":"","deck":""})");
}

TEST(Results, CopyFromKeepsEarlierDataOnlyWhenAskedAndThereIsSome)
{
    SAPIResult result = SAPIResult::createEmpty();
    const auto answer = [](int part) { return SAPIResult{DataProxy(Value(part), "response")}; };
    result.copyFrom(answer(1), true);
    EXPECT_TRUE(result.partData.empty()) << "An empty result has nothing to keep";
    // A plain copy replaces the data and keeps nothing, so 1 is lost here. The next two copies
    // each move the current data into partData first, which leaves 2 and 3 there and 4 as the
    // data.
    result.copyFrom(answer(2));
    result.copyFrom(answer(3), true);
    result.copyFrom(answer(4), true);
    ASSERT_EQ(result.partData.size(), 2u);
    EXPECT_EQ(result.partData[0].getInt(), 2);
    EXPECT_EQ(result.partData[1].getInt(), 3);
    EXPECT_EQ(result.data.getInt(), 4);
}

TEST(Errors, TheTextFormAddsStackAndTypeOnlyWhenTheyAreThere)
{
    const SAPIError bare = SAPIError::fromAnswer(parseJson(R"({"code":1028,"name":"Ban","message":"banned"})"));
    EXPECT_EQ(bare.toString(), "internal(1028): [Ban] banned");
    // A missing name and message still leave their places, the empty brackets and the space after
    // them. A code given as a number or as text prints the same way.
    EXPECT_EQ(SAPIError::fromAnswer(parseJson(R"({"code":"1","stack":"at x"})")).toString(),
              "internal(1): [] \nstack: at x");

    const SAPIError thrown = SAPIError::fromTransport(ErrorProxyFactory::create(Error("broken")));
    EXPECT_FALSE(thrown.isInternal);
    EXPECT_EQ(thrown.code, "0");
    EXPECT_EQ(thrown.name, "external");
    EXPECT_EQ(thrown.message, "broken");
}

} // namespace mq::sapi
