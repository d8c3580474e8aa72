/*
 * Base for tests of a player: the fixture itself acts as the game's feedback and fatal error
 * manager, so what would be shown, blocked or fatal ends up in vectors that tests compare.
 * `player` is null until logIn() has run.
 */
#pragma once

#include "game/data/IPlayerFeedback.h"
#include "game/data/Player.h"
#include "tests/support/game/ScriptedSAPI.h"
#include "util/IFatalErrorManager.h"

#include <gmock/gmock.h>

namespace mq::game {

/// A player on the game's real data, in front of a scripted server API.
class PlayerFixture : public testing::Test, public Object, public IPlayerFeedback, public IFatalErrorManager {
protected:
    PlayerFixture();

    /// See test::logInPlayer().
    void logIn(std::string_view changes = "{}");
    /// Counts the sends of a signal in `sends`.
    template <class S> void count(S& signal)
    {
        // Every signal counted this way adds to the same `sends`, so a test that counts two
        // signals sees their sum.
        signal.addHandler({this, [this] { ++sends; }});
    }

    Ref<test::ScriptedSAPI> server;
    Ref<Player> player;
    int sends = 0;
    std::vector<std::string> blocks;
    std::vector<std::string> messages;
    std::vector<std::string> fatalErrors;

private:
    void block(const std::string& reason) override { blocks.push_back(reason); }
    // Exactly one matching entry must go, so an unblock without its block, or a reason blocked
    // twice, fails the test.
    void unBlock(const std::string& reason) override { EXPECT_EQ(std::erase(blocks, reason), 1u); }
    void showMessage(const std::string& text) override { messages.push_back(text); }
    void showGoldReward(int amount) override { messages.push_back("+" + std::to_string(amount)); }

    void triggerFatalError(const ErrorProxy& error, const DataProxy&) override
    {
        fatalErrors.push_back(error.getMessage());
    }
    bool fatalErrorWasTiggered() const override { return !fatalErrors.empty(); }
    Ref<app::IFatalErrorMessageVisualizator> fatalErrorVisualizator() const override { return nullptr; }
    void setFatalErrorVisualizator(Ref<app::IFatalErrorMessageVisualizator>) override {}
};

} // namespace mq::game
