/*
 * Checks what later logins and other players see of an account: its settings and name, the ranking
 * with the profiles behind it, and the move of a device to another account. Changes go in through
 * requests or edit and are read back from a new answer of the server. The link test is one
 * sequence, where each outcome depends on the codes used before.
 */
#include "tests/server/ServerFixture.h"

namespace mq::test {

using Profile = ServerFixture;

TEST_F(Profile, SettingsComeBackAtTheNextLogin)
{
    call("settings.switchMusic");
    call("settings.changeName", R"({"name": "Каменотёс Иннокентий"})");
    call("appRate.set", R"({"timer": -1, "stars": 0})");
    const Value game = client.logIn()["game"];
    EXPECT_EQ(game["settings"], parseJson(R"({"music": false, "sound": true, "nameChangedTimes": 2})"));
    // The name is cut to 14 characters, counted as letters and not as bytes, of which a Cyrillic
    // letter takes two in UTF-8.
    EXPECT_EQ(game["name"], "Каменотёс Инно");
    EXPECT_EQ(call("user.get", R"({"pid": null})")["info"]["appRate"]["timer"], -1);
}

TEST_F(Profile, TheTopRanksRealAndSimulatedPlayersAndLeadsToTheirProfiles)
{
    edit([](server::Account& player) { player.rate = player.statistics.lastRateDiff = 9000; });
    const Value top = call("user.top");
    ASSERT_GT(top.size(), 50u);
    EXPECT_EQ(top[0]["pid"], device.pid());
    EXPECT_GT(top[0]["delta"].toInt(), 50);
    EXPECT_EQ(top[0]["clan"]["title"], "");
    EXPECT_TRUE(
        std::ranges::is_sorted(top.items(), std::greater(), [](const Value& row) { return row["rate"].toInt(); }));

    const Value runnerUp = client.call("user.get", Value::object({{"pid", top[1]["pid"]}}));
    EXPECT_EQ(runnerUp["name"], top[1]["name"]);
    EXPECT_EQ(runnerUp["cards"].size(), 8u);
    EXPECT_EQ(refusal("user.get", R"({"pid": "and.nobody"})"), "UserError.UserNotFound");
}

TEST_F(Profile, ALinkCodeMovesADeviceToTheAccountOnceAndBriefly)
{
    // Logs the newcomer in on its own account and tries the code there; an empty result means that
    // the device was linked.
    const auto link = [&](const Device& newcomer, const Value& code) {
        ProtocolClient other(newcomer);
        other.logIn();
        const std::string outcome = other.refusal("settings.link", Value::object({{"code", code}}));
        EXPECT_EQ(other.refusal("replay.get.topList"), "") << "it plays on until its restart";
        return outcome;
    };
    const auto newCode = [&] { return Value(call("settings.generateLink")["code"]); };

    const Value stale = newCode();
    runtime::advanceVirtualTime(121'000);
    EXPECT_EQ(link(local.newDevice(), stale), "UserError.LinkNotFound");

    const Device second = local.newDevice();
    const Value code = newCode();
    EXPECT_EQ(link(second, code), "");
    EXPECT_EQ(link(local.newDevice(), code), "UserError.LinkNotFound");
    EXPECT_EQ(link(local.newDevice(), newCode()), "");
    EXPECT_EQ(link(local.newDevice(), newCode()), "");
    // Three devices have been linked by now, second and two more, so this one is refused although
    // its code is fresh.
    EXPECT_EQ(link(local.newDevice(), newCode()), "UserError.DeviceMaxCountLinked");

    // The new login is the restart that takes the device to the shared account: the same _id, but
    // still its own platformId.
    const Value moved = ProtocolClient(second).logIn();
    EXPECT_EQ(moved["game"]["_id"], user["game"]["_id"]);
    EXPECT_EQ(moved["platformId"], second.pid());
    client.awaitEvent("loginOnOtherDevice");
}

} // namespace mq::test
