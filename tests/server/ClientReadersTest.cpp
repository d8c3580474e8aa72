/*
 * Feeds the answers of a running server to the client's own classes, libraries first, and checks
 * that the player, the list of replays and another player's profile can read them.
 */
#include "app/AppSYS.h"
#include "game/data/Player.h"
#include "game/data/UserData.h"
#include "game/linkedData/LinkedDataManager.h"
#include "game/logicServer/lib/UnitLibrary.h"
#include "localserver/battle/Replays.h"
#include "sapi/EventReceiverImplementation.h"
#include "tests/server/ServerFixture.h"
#include "tests/support/game/GameData.h"
#include "tests/support/game/ScriptedSAPI.h"

namespace mq::test {

using ClientReaders = ServerFixture;

TEST_F(ClientReaders, TheGamesOwnModelTakesTheServersAnswers)
{
    EXPECT_EQ(battle::UnitLibrary::instance(), nullptr) << "the server's libraries are its own";
    edit([](server::Account& player) { player.awardChest(3); });
    // Staged before the list is fetched, for without a replay under arena 2 there is no rival to
    // look up below.
    local->transact([&] { server::replays::stageExhibition(*local, 2); });
    // The login further down comes after this start, so its answer carries a battle for
    // battleAdHocData to read.
    call("practice.battle.prepare");
    call("practice.battle.start");

    loadLibraries(call("lib"));
    AppSYS::sapi = create<ScriptedSAPI>();
    create<sapi::EventReceiverImplementation>();
    const auto player = create<game::Player>();
    player->loadFromSAPI(DataProxy(client.logIn()));
    game::LinkedDataManager::instance()->addItem(player);
    game::LinkedDataManager::instance()->makeLinkage({});
    EXPECT_EQ(player->pid(), device.pid());
    EXPECT_EQ(player->money.soft.value(), 100);
    EXPECT_EQ(player->controller.getNumFreeChestsAvailable(), 2);
    EXPECT_TRUE(player->battleAdHocData.isInBattle);

    player->replaysTV.load(DataProxy(call("replay.get.topList")));
    // The pid is taken from the client's own list, so one misread there fails the request for the
    // profile.
    const std::string rival = player->replaysTV.getRepalysByArenaID(2).at(0)->players.at(0).pid;
    game::UserData profile;
    profile.load(DataProxy(client.call("user.get", Value::object({{"pid", rival}}))));
    EXPECT_EQ(profile.cards.size(), 8u);
    EXPECT_FALSE(profile.hasClan());
}

} // namespace mq::test
