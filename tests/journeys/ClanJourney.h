#pragma once

#include "game/data/Player.h"
#include "game/module/MainModeManager.h"
#include "game/screens/clan/ClanScreen.h"
#include "game/screens/clan/ui/ClanScreenTitle.h"
#include "game/screens/clan/ui/ClanTextBox.h"
#include "tests/journeys/BattleJourney.h"
#include "tests/support/server/ProtocolClient.h"

#include <gmock/gmock.h>

namespace mq::game {

/// A player who has reached the clans, and the local server's clans; friendly battles are fought as other battles.
class ClanJourney : public test::BattleJourney {
protected:
    static constexpr int GOLD = 5000;

    void startClans(const test::LocalServer::Change& change = {})
    {
        start([&](server::Account& account) {
            account.level = 4;
            account.gold = GOLD;
            if (change)
                change(account);
        });
    }

    void openClanTab()
    {
        tapTexture("imgs/ico_btn_04a_clans.png");
        waitForScreen(ScreenKind::Clan);
    }

    static Ref<ClanScreenUI> clanUI() { return navigation().screen(ScreenKind::Clan).as<ClanScreen>()->ui(); }
    static PlayerClanData& membership() { return Player::instance()->clan; }

    /// The player and one clan mate, who plays without the game, in a clan of the two; the player has that rank.
    void startWithMate(int playersRank = server::Clan::FOUNDER, const test::LocalServer::Change& change = {})
    {
        mateDevice = local.seed([this](server::Account& account) {
            account.level = 4;
            account.name = mateName;
            for (auto& [id, card] : account.cards)
                card.count = 40;
        });
        const test::Device player = local.seed([&](server::Account& account) {
            account.level = 4;
            account.gold = GOLD;
            account.name = "Player";
            if (change)
                change(account);
        });
        const bool isPlayerFounder = playersRank == server::Clan::FOUNDER;
        clanId = local.foundClan(isPlayerFounder ? player : mateDevice, {.title = "Quarry Friends"});
        local.joinClan(isPlayerFounder ? mateDevice : player, clanId,
                       isPlayerFounder ? server::Clan::MEMBER : playersRank);
        mate = create<test::ProtocolClient>(mateDevice);
        mate->logIn();
        mateUid = local.account(mateDevice).uid;
        startOn(player);
    }

    /// The mate's words in the chat.
    Value mateSays(const std::string& words)
    {
        return mate->call("clan.message", Value::object({{"type", "text"}, {"text", words}}));
    }

    /// Opens the box's input, types and leaves it.
    void typeInto(const Ref<ClanTextBox>& box, const std::string& text)
    {
        tap(box);
        type(text);
        tap(Point{5, 5});
        wait(100);
    }

    /// Set before `startWithMate`.
    std::string mateName = "Marta";
    test::Device mateDevice;
    Ref<test::ProtocolClient> mate;
    int mateUid = 0;
    int clanId = 0;
};

} // namespace mq::game
