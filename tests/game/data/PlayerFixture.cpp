/*
 * Makes the fixture the game's global feedback and fatal error manager and loads the libraries,
 * all before a test logs its player in.
 */
#include "tests/game/data/PlayerFixture.h"

#include "app/AppSYS.h"
#include "game/GameSYS.h"
#include "tests/support/game/Account.h"
#include "tests/support/game/GameData.h"

namespace mq::game {

PlayerFixture::PlayerFixture() : server(create<test::ScriptedSAPI>())
{
    GameSYS::playerFeedback = this;
    AppSYS::fatalErrorManager = this;
    test::loadLibraries();
}

void PlayerFixture::logIn(std::string_view changes)
{
    player = test::logInPlayer(changes);
}

} // namespace mq::game
