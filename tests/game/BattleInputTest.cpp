/*
 * Runs the online battle input and the slow-request helper against a scripted server whose replies
 * the test releases one at a time. Virtual time decides when a command is overdue. Both tests
 * overlap two calls, to show that a shared state, the trouble flag or the global timeout, is
 * restored only when the last of them has ended.
 */
#include "app/AppSYS.h"
#include "game/logicServer/commands/Commands.h"
#include "game/module/input/OnlineBattleInput.h"
#include "game/module/sync/SlowRequest.h"
#include "platform/runtime/Runtime.h"
#include "sapi/SAPISettings.h"
#include "tests/support/game/ScriptedSAPI.h"

#include <gmock/gmock.h>

namespace mq::game {
namespace {

TEST(BattleInput, TroubleLastsFromTheFirstOverdueCommandToTheLastAnswer)
{
    runtime::useVirtualTime(0);
    const auto api = create<test::ScriptedSAPI>();
    const auto input = OnlineBattleInput::forBattle(BattleType::PVE_RANDOM);
    std::vector<bool> changes;
    int answers = 0;
    input->onHasTroubleChanged.addHandler(unowned([&] { changes.push_back(input->hasTrouble()); }));
    const auto push = [&] { input->pushInput(create<battle::UseCommand>(), unowned([&] { ++answers; })); };

    push();
    EXPECT_THAT(api->pending(), testing::StartsWith("pve.battle.input {\"input\":{"));
    runtime::runFor(2900);
    // Answered after 2900 ms, in time; the further second shows that no late alarm remains.
    api->answer();
    runtime::runFor(1000);
    EXPECT_TRUE(changes.empty());

    push();
    runtime::runFor(1000);
    push();
    runtime::runFor(4000);
    // The commands are now 5000 and 4000 ms old. Failing the first does not end the trouble, since
    // the second is still open, but it does call its handler: three answers in the end.
    api->fail("BattleError");
    EXPECT_THAT(changes, testing::ElementsAre(true));
    api->answer();
    EXPECT_THAT(changes, testing::ElementsAre(true, false));
    EXPECT_EQ(answers, 3);
}

TEST(SlowRequest, TheUsualTimeoutReturnsHoweverTheCallsEnd)
{
    const auto api = create<test::ScriptedSAPI>();
    sapi::SAPISettings::maxRequestTimeout = 7000;
    sendSlowRequest(sapi::SAPIRequest("battle.recalculate"), 25'000);
    sendSlowRequest(sapi::SAPIRequest("battle.log"), 45'000);
    api->answer();
    // The longer of the two timeouts holds while its call is open.
    EXPECT_EQ(sapi::SAPISettings::maxRequestTimeout, 45'000);
    api->drop();
    EXPECT_EQ(sapi::SAPISettings::maxRequestTimeout, 7000);
}

} // namespace
} // namespace mq::game
