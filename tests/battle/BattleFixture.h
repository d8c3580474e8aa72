#pragma once

#include "game/logicServer/WorldLogic.h"
#include "platform/core/Json.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace mq::battle {

/// Matches a callable that throws an Error with that text in its message.
inline auto failsWith(const std::string& text)
{
    return testing::ThrowsMessage<Error>(testing::HasSubstr(text));
}

/// A quiet battle of "a" (at home at large y) against "b" on the arena, with round numbers: steps of 100 ms, a command
/// buffer of 200 ms, 5 mana that grows by 0.1 a step, and towers that do not shoot.
class BattleFixture : public testing::Test {
protected:
    /// Unit kinds. The card of a kind has the kind's id, costs 3 mana and places one unit.
    static constexpr int DUMMY = 10;
    static constexpr int HUT = 11;
    /// Too large for any spot of the arena.
    static constexpr int FORTRESS = 12;
    static constexpr int MIRROR = 13;
    /// Cards 20 to 27 place a dummy; they are both players' decks.
    static constexpr int FIRST_CARD = 20;

    struct Lines : ILogicLogger {
        std::vector<std::string> written;
        void writeLine(const std::string& line) override { written.push_back(line); }
    };

    BattleFixture();

    /// Until start(), a test may change `libs` and `startState`.
    void addKind(int id, int type, double radius, const std::string& abilities = "[]");
    void start();

    void step(int count = 1);
    /// Hands the command to the world, stamped so that it takes effect in that same step.
    void apply(const Ref<BaseCommand>& command, const std::string& sender = "a");
    void cheat(const char* name, Value params = nullptr) { apply(create<CheatCommand>(name, std::move(params))); }
    void giveAbility(const std::string& record) { apply(create<PlayerAbilityCommand>(parseJson(record))); }
    /// Puts the card into the first place of a's hand, if need be, and plays it.
    void play(int cardId, double x, double y);
    Ref<Unit> spawn(int kind, const std::string& owner, double x, double y);

    GameLogic& logic() { return world.gameLogic; }
    GameState& game() { return *world.state->gameState; }
    PlayerData& player(const std::string& id) { return game().requirePlayer(id); }
    const TowerSlots& towers(const std::string& id) { return logic().field.buildingsByPlayer(id); }

    Value libs;
    Value startState;
    WorldLogic world;
    Ref<Lines> lines = create<Lines>();
};

/// The keys of an ability that reaches every troop and building, at full damage.
inline const std::string HITS_ALL =
    R"("agroTypes": {"weak": 1, "building": 1}, "damageToTypeMulti": {"weak": 1, "building": 1})";

} // namespace mq::battle
