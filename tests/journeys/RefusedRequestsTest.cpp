// Whatever the player asks of the server between battles, a refusal after which the game goes on leaves the player
// free to touch, with the purse and the cards as the server has them. (A refused forced opening has its own answer:
// see the reward reveal's journeys.)

#include "app/project/App.h"
#include "tests/journeys/Agreement.h"
#include "tests/journeys/PlayerActions.h"

namespace mq::game {
namespace {

class RefusedRequest : public ActionJourney, public testing::WithParamInterface<PlayerAction> {};

TEST_P(RefusedRequest, LeavesThePlayerFreeAndThePurseAsTheServersIs)
{
    const PlayerAction& refusal = GetParam();
    start(refusal.player);
    static constexpr bool FAILS = true;
    watch(refusal.method, FAILS);
    allowError(app::App::ALLOWED_SAPI_ERROR);

    refusal.ask(*this);
    waitUntil([&] { return calls[refusal.method] == 1; }, "the request");
    wait(3000);
    waitUntilIdle();
    EXPECT_EQ(disagreementWithServer(account()), "");
    refusal.shows(*this);
    if (!findTexture(CARDS_TAB))
        pressBack();
    tapTexture(CARDS_TAB);
    waitForScreen(ScreenKind::Cards);
}

INSTANTIATE_TEST_SUITE_P(Between, RefusedRequest, testing::ValuesIn(ACTIONS_BETWEEN_BATTLES),
                         [](const auto& refusal) { return std::string(refusal.param.name); });

} // namespace
} // namespace mq::game
