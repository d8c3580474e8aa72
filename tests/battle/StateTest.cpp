/*
 * Checks how battle states, commands and the client log are read from JSON, written back and
 * copied. Small texts go through parseState or parseCommand, and the results are compared as
 * trees, by single fields, or by address where a copy should reuse memory. The tests of
 * snapshotOver share a pattern: keep the expected tree, copy over a spare, check which objects
 * were reused, then change one side and see that the other stays as it was.
 */
#include "game/logicServer/state/PlayerAbilityStates.h"
#include "game/logicServer/state/UnitAbilityStates.h"
#include "tests/battle/BattleFixture.h"

#include <fmt/format.h>

#include <type_traits>

namespace mq::battle {
namespace {

Ref<WorldState> parseState(const std::string& text)
{
    return WorldState::parse(parseJson(text));
}

Ref<BaseCommand> parseCommand(const std::string& text)
{
    return CommandFactory::parse(parseJson(text));
}

TEST(PlayerId, IsTheSameOnlyWithEveryByteAndTheLengthTheSame)
{
    // Lengths from 0 to 21 lie on both sides of 8 and 16 bytes, so a comparison that takes bytes
    // in blocks is also tried on its remainders.
    for (std::size_t length = 0; length <= 21; ++length) {
        std::string id;
        for (std::size_t i = 0; i < length; ++i)
            id += static_cast<char>('a' + i);
        // The second string has its own buffer, so equality cannot come from equal addresses.
        EXPECT_TRUE(isSamePlayer(id, std::string(id))) << id;
        EXPECT_FALSE(isSamePlayer(id, id + "x")) << id;
        EXPECT_FALSE(isSamePlayer(id + "x", id)) << id;
        for (std::size_t at = 0; at < length; ++at) {
            std::string other = id;
            other[at] = 'Z';
            EXPECT_FALSE(isSamePlayer(id, other)) << id << " " << other;
            // Flipping the top bit gives a byte outside ASCII that differs in this bit alone: 'a'
            // is 0x61 and becomes 0xE1.
            other[at] = static_cast<char>(id[at] ^ 0x80);
            EXPECT_FALSE(isSamePlayer(other, id)) << id << " at " << at;
        }
    }
    // Views into a longer text, at odd places.
    const std::string_view text = "xxp758p758yy";
    EXPECT_TRUE(isSamePlayer(text.substr(2, 4), text.substr(6, 4)));
    // Compares "xp758" with "8p758", which differ only in their first byte.
    EXPECT_FALSE(isSamePlayer(text.substr(1, 5), text.substr(5, 5)));
}

TEST(WorldState, TakesOnlyTheVersionOfTheServersMarks)
{
    // The marks are accepted but not all kept: __from is written as client although server came
    // in, __id is dropped, and only __version goes through.
    const Value written = parseState(R"({"__from": "server", "__version": "7", "__id": 12})")->toJSON();
    EXPECT_EQ(written["__from"], Value("client"));
    EXPECT_EQ(written["__version"], Value("7"));
    EXPECT_FALSE(written.has("__id"));
}

TEST(WorldState, UnsetNumbersComeBackAsZeroFromTextButStayUnsetInASnapshot)
{
    const Ref<WorldState> state =
        parseState(R"({"gameState": {"units": [{"id": 4, "abilities": [{"libId": 5, "delay": 120}]}]}})");
    // A number missing in the text is NaN in memory. Writing and reading it again makes it 0, so a
    // snapshot has to copy the fields themselves and may not go through JSON.
    EXPECT_EQ(WorldState::parse(state->toJSON())->gameState->unitById(4)->targetY, 0);

    const Ref<Unit> copy = state->snapshot()->gameState->unitById(4);
    EXPECT_TRUE(std::isnan(copy->targetY));
    EXPECT_EQ(findAbilityState<DamageState>(copy->abilities)->delay, 120);
}

// snapshotOver writes the copy into the objects of the spare, position by position, instead of
// making new ones. An object with another holder is left alone and a new one takes its place, so a
// caller has to give up its own hold with std::move.
TEST(WorldState, ASnapshotOverASpareIsACopyOfItsOwnAndTakesOnlyWhatNobodyElseHolds)
{
    const Ref<WorldState> state = parseState(R"({"timeStamp": 500, "players": ["a", "b"], "gameState": {
        "units": [{"id": 1, "x": 3, "owner": "a", "abilities": [{"libId": 5, "delay": 120}]},
                  {"id": 2, "x": 4, "owner": "b"}, {"id": 3, "x": 5, "owner": "a"}],
        "buildings": [{"id": 4, "x": 9, "owner": "b"}], "projectiles": [{"id": 6, "x": 1}]}})");
    const Value expected = state->toJSON();
    // The values differ from those of the state, so anything left over from the spare, such as the
    // id 7 or the delay 9, would show in the comparison.
    const auto spareOf = [] {
        return parseState(R"({"timeStamp": 100, "gameState": {
            "units": [{"id": 7, "x": 1, "abilities": [{"libId": 5, "delay": 9}]}, {"id": 8, "x": 2}]}})");
    };

    Ref<WorldState> spare = spareOf();
    // Plain pointers do not count as holders; a Ref here would keep the spare from being reused.
    const WorldState* spareAddress = spare.get();
    const Unit* firstSpareUnit = spare->gameState->units[0].get();
    // Held elsewhere, so it must stay as it is.
    const Ref<Unit> heldUnit = spare->gameState->units[1];
    const Ref<WorldState> copy = state->snapshotOver(std::move(spare));
    EXPECT_EQ(copy.get(), spareAddress);
    EXPECT_EQ(copy->gameState->units[0].get(), firstSpareUnit);
    EXPECT_EQ(copy->toJSON(), expected);
    // The state has three units and the spare two: the first is written over, the second is held
    // and gets a new object in its place, and the third has no counterpart.
    EXPECT_EQ(heldUnit->id, 8);
    EXPECT_EQ(heldUnit->x, 2);

    // Nothing is shared: a change on either side leaves the other alone.
    state->gameState->units[0]->x = 30;
    findAbilityState<DamageState>(state->gameState->units[0]->abilities)->delay = 1;
    state->gameState->units[1]->x = 40;
    state->gameState->projectiles[0]->x = 50;
    EXPECT_EQ(copy->toJSON(), expected);
    findAbilityState<DamageState>(copy->gameState->units[0]->abilities)->delay = 2;
    copy->gameState->buildings[0]->x = 60;
    EXPECT_EQ(findAbilityState<DamageState>(state->gameState->units[0]->abilities)->delay, 1);
    EXPECT_EQ(state->gameState->buildings[0]->x, 9);

    // A spare that somebody else holds is not written over.
    const Ref<WorldState> heldSpare = spareOf();
    const Value heldText = heldSpare->toJSON();
    // Passed without std::move, so heldSpare still holds the state during the call and a new one
    // has to be made.
    const Ref<WorldState> fresh = copy->snapshotOver(heldSpare);
    EXPECT_NE(fresh.get(), heldSpare.get());
    EXPECT_EQ(heldSpare->toJSON(), heldText);
    EXPECT_EQ(fresh->toJSON(), copy->toJSON());
}

// A state is assigned only whole and to one of its own class, so its id cannot change under it.
static_assert(!std::is_copy_assignable_v<AbilityState> && !std::is_copy_assignable_v<CooldownState> &&
              !std::is_copy_assignable_v<RepeatingStrikeState> && !std::is_copy_assignable_v<PlayerAbilityState> &&
              !std::is_copy_assignable_v<RecurringAbilityState>);
// Assigning through a reference to a base would copy only the base's part into the object behind
// it. Allowing assignment in the concrete classes but not in their bases rules that out.
static_assert(std::is_copy_assignable_v<AttackState> && std::is_copy_assignable_v<DamageState> &&
              std::is_copy_assignable_v<KillAllState>);

TEST(WorldState, ASnapshotOverASpareWritesOverOnlyTheAbilityStatesOfTheSameClassAndIdThatNobodyElseHolds)
{
    // Units and players number their abilities separately: libId 5 is a DamageState on a unit and
    // a CustomManaregenState on a player.
    const Ref<WorldState> state = parseState(R"({"players": ["a", "b"], "gameState": {
        "players": [{"id": "a", "abilities": [{"libId": 5, "myMultiplier": 1.5, "opponentMultiplier": 0.25}]},
                    {"id": "b", "abilities": [{"libId": 2, "duration": 3000, "multiplier": 2}]}],
        "units": [{"id": 1, "abilities": [{"libId": 5, "delay": 120, "count": 2}, {"libId": 6, "delay": 30},
                                          {"libId": 4}, {"libId": 9}, {"libId": 7, "delay": 5}]},
                  {"id": 2, "abilities": [{"libId": 1, "agroTarget": 1, "attackLeft": 250}]}],
        "projectiles": [{"id": 3, "x": 1}, {"id": 4, "x": 2}]}})");
    const Value expected = state->toJSON();
    // Abilities are matched by position. In the first unit 5, 6, 4, 9, 7 meets 5, 7, 10, 9, so
    // places 0 and 3 can be reused, places 1 and 2 cannot, and place 4 finds nothing to reuse.
    Ref<WorldState> spare = parseState(R"({"gameState": {
        "players": [{"id": "c", "abilities": [{"libId": 5, "myMultiplier": 7}]},
                    {"id": "d", "abilities": [{"libId": 4, "affectsBoth": true}]}],
        "units": [{"id": 5, "abilities": [{"libId": 5, "delay": 9}, {"libId": 7, "delay": 1}, {"libId": 10},
                                          {"libId": 9}]},
                  {"id": 6, "abilities": [{"libId": 1, "agroTarget": 5}]}],
        "projectiles": [{"id": 7, "x": 3}]}})");
    const auto statesOf = [](const WorldState& world, std::size_t unit) {
        // These addresses are only compared later, not followed, since a state that was not reused
        // may be gone by then.
        std::vector<const AbilityState*> states;
        for (const Ref<AbilityState>& ability : world.gameState->units[unit]->abilities)
            states.push_back(ability.get());
        return states;
    };
    const std::vector<const AbilityState*> before = statesOf(*spare, 0);
    const AbilityState* spareRegen = spare->gameState->players[0]->abilities[0].get();
    const AbilityState* spareKillAll = spare->gameState->players[1]->abilities[0].get();
    const Projectile* spareProjectile = spare->gameState->projectiles[0].get();
    // Held elsewhere, so it must stay as it is.
    const Ref<AttackState> heldAttack = spare->gameState->units[1]->abilities[0].as<AttackState>();

    const Ref<WorldState> copy = state->snapshotOver(std::move(spare));
    EXPECT_EQ(copy->toJSON(), expected);
    const std::vector<const AbilityState*> after = statesOf(*copy, 0);
    ASSERT_EQ(after.size(), 5);
    EXPECT_EQ(after[0], before[0]) << "the same class";
    EXPECT_NE(after[1], before[1]) << "a slow is no haste, though both strike again and again";
    EXPECT_NE(after[2], before[2]) << "two abilities that remember nothing, but not the same";
    EXPECT_EQ(after[3], before[3]) << "the same ability that remembers nothing";
    EXPECT_EQ(copy->gameState->players[0]->abilities[0].get(), spareRegen);
    EXPECT_NE(copy->gameState->players[1]->abilities[0].get(), spareKillAll);
    EXPECT_EQ(copy->gameState->projectiles[0].get(), spareProjectile);
    // The class and the libId are those of the source, so only the additional holder keeps this
    // state from being written over.
    EXPECT_NE(copy->gameState->units[1]->abilities[0], heldAttack);
    EXPECT_EQ(heldAttack->agroTarget, 5);

    // Nothing is shared: a change on either side leaves the other alone.
    for (const Ref<WorldState>& changed : {state, copy}) {
        // The text of the side that is not changed, taken before the change. In the second round
        // that side is the state, which already carries the changes of the first, so a comparison
        // with expected would fail.
        const Value text = (changed == state ? copy : state)->toJSON();
        findAbilityState<DamageState>(changed->gameState->units[0]->abilities)->delay = 1;
        findAbilityState<CustomManaregenState>(changed->gameState->players[0]->abilities)->myMultiplier = 3;
        // The second projectile was made new for the copy, while the first came from the spare.
        changed->gameState->projectiles[1]->x = 50;
        EXPECT_EQ((changed == state ? copy : state)->toJSON(), text);
    }
}

TEST(Unit, ACopyIntoAUnitWithStatesOfTheSameClassesKeepsThemAndTakesEverythingElse)
{
    // The source does not name isNudged, but the spare's first unit has it set, so the copy must
    // clear it. Both owners are long texts, so replacing one such text with another is tried too.
    const Ref<WorldState> state = parseState(R"({"gameState": {"units": [
        {"id": 1, "x": 3, "y": 4, "owner": "a long player id of the first", "level": 2, "lastDamageStamp": 700,
         "stunLeft": 20, "isHeavy": true, "abilities": [{"libId": 5, "delay": 120, "count": 2}, {"libId": 1,
         "agroTarget": 9, "attackLeft": 250}]},
        {"id": 2, "owner": "b", "abilities": [{"libId": 5, "delay": 40}, {"libId": 6, "delay": 30}]}]}})");
    const Value expected = state->toJSON();
    const auto statesOf = [](const Unit& unit) {
        std::vector<const AbilityState*> states;
        for (const Ref<AbilityState>& ability : unit.abilities)
            states.push_back(ability.get());
        return states;
    };
    // The first takes both states as they are; the second's last is of another class than its source's, which is only
    // found once its first has been written over.
    Ref<WorldState> spare = parseState(R"({"gameState": {"units": [
        {"id": 7, "x": 1, "owner": "someone else entirely, at length", "isNudged": true,
         "abilities": [{"libId": 5, "delay": 9}, {"libId": 1, "agroTarget": 3}]},
        {"id": 8, "owner": "b", "abilities": [{"libId": 5, "delay": 1}, {"libId": 7, "delay": 2}]}]}})");
    const std::vector<const AbilityState*> first = statesOf(*spare->gameState->units[0]);
    const std::vector<const AbilityState*> second = statesOf(*spare->gameState->units[1]);

    const WorldState* spareAddress = spare.get();
    const Ref<WorldState> copy = state->snapshotOver(std::move(spare));
    EXPECT_EQ(copy.get(), spareAddress);
    EXPECT_EQ(copy->toJSON(), expected);
    EXPECT_EQ(statesOf(*copy->gameState->units[0]), first);
    const std::vector<const AbilityState*> mixed = statesOf(*copy->gameState->units[1]);
    // Place 0 had been written over before the mismatch of 6 against 7 turned up at place 1. It is
    // kept, and only the state after it is replaced.
    EXPECT_EQ(mixed[0], second[0]);
    EXPECT_NE(mixed[1], second[1]);

    // Nothing is shared: a change on either side leaves the other alone.
    for (const Ref<WorldState>& changed : {state, copy}) {
        const Ref<WorldState>& other = changed == state ? copy : state;
        const Value text = other->toJSON();
        Unit& unit = *changed->gameState->units[0];
        unit.owner = "c";
        unit.health = 5;
        findAbilityState<DamageState>(unit.abilities)->delay = 1;
        findAbilityState<AttackState>(unit.abilities)->attackLeft = 2;
        EXPECT_EQ(other->toJSON(), text);
    }
}

TEST(WorldState, APlayerReadsItsWaitingPlayAndAbilitiesIntoRecordsOfTheirKind)
{
    const Ref<WorldState> state = parseState(R"({"gameState": {"players": [
        {"id": "a", "scheduledCommand": null, "mana": null,
         "abilities": [{"libId": 5, "myMultiplier": 1.5, "opponentMultiplier": 0.25}]},
        {"id": "b", "scheduledCommand": {"cardId": 21, "manaPrice": 4, "x": 7.25, "y": 30}}]}})");
    const PlayerData& a = state->gameState->requirePlayer("a");
    const PlayerData& b = state->gameState->requirePlayer("b");
    EXPECT_FALSE(a.scheduledCommand);
    EXPECT_EQ(a.mana, 0) << "null is 0, not unset";
    const Ref<CustomManaregenState> regen = findAbilityState<CustomManaregenState>(a.abilities);
    ASSERT_TRUE(regen);
    EXPECT_EQ(regen->myMultiplier, 1.5);
    EXPECT_EQ(regen->opponentMultiplier, 0.25);
    ASSERT_TRUE(b.scheduledCommand);
    EXPECT_EQ(b.scheduledCommand->cardId, 21);
    EXPECT_EQ(b.scheduledCommand->manaPrice, 4);
    EXPECT_EQ(Dot(b.scheduledCommand->x, b.scheduledCommand->y), Dot(7.25, 30));
}

TEST(WorldState, ReadsEachKeyWhereverItStandsInItsRecord)
{
    // Every key of a unit and of its attack, in the reverse of the order in which they name them, each with a value
    // of its own; the unit once in a small game state and once in one with more marks beside its keys than a small
    // record has keys.
    const std::string unit = R"({"isNudged": true, "isHeavy": true, "lastDamageStamp": 3, "isUntargetable": true,
        "level": 4, "collisionWeight": 5, "invulnerabilityLeft": 6, "deployLeft": 7, "noclipLeft": 8,
        "hasteLeft": 9, "slowLeft": 10, "stunLeft": 11,
        "abilities": [{"attackDelay": 12, "updateTargetsAfterAttack": true, "consecutiveTargetHits": 13,
            "lastTarget": 14, "isAttackWeightGained": true, "attackDamageDone": true, "attackLeft": 15,
            "agroTarget": 16, "moveTargetY": 17, "moveTargetX": 18, "hasMoved": true, "damageIsCharged": true,
            "runTime": 19, "libId": 1}],
        "targetY": 20, "targetX": 21, "isInObstacle": true, "libId": 22, "id": 23, "owner": "b",
        "virtualHealth": 24, "health": 25, "y": 26, "x": 27})";
    std::string marks;
    for (int i = 0; i < 40; ++i)
        marks += fmt::format(R"("__{}": {}, )", i, i);
    for (const std::string& gameState : {R"({"idCounter": 30, "units": [)" + unit + "]}",
                                         "{" + marks + R"("idCounter": 30, "units": [)" + unit + "]}"}) {
        const Ref<WorldState> state = parseState(R"({"lastInput": 2, "gameState": )" + gameState + "}");
        EXPECT_EQ(state->lastInput, 2);
        EXPECT_EQ(state->gameState->idCounter, 30);
        ASSERT_EQ(state->gameState->units.size(), 1u);
        // Holds although the keys stand in reverse, since the order of keys does not matter when
        // records are compared. Each number occurs once, so one that was read into the wrong field
        // would show.
        EXPECT_EQ(state->gameState->units[0]->toJSON(), parseJson(unit));
        EXPECT_THAT(
            [&] {
                // Cuts off the brace that closes the game state, adds an unknown key and closes
                // both the game state and the world. The key must be found among the 40 marks as
                // well.
                parseState(R"({"gameState": )" + gameState.substr(0, gameState.size() - 1) + R"(, "weather": 1}})");
            },
            failsWith("weather"));
    }
}

TEST(WorldState, RefusesWhatItDoesNotKnow)
{
    // Each text goes with a part of the message it must cause. A mark is refused in a player,
    // though the world and the game state accept marks; libId 4 remembers nothing, so delay is
    // unknown to it; libId 6 exists for units but not for players.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"weather": 1})", "weather"},
        {R"({"gameState": {"players": [{"__id": 1}]}})", "__id"},
        {R"({"gameState": {"units": 7}})", "Expected a list"},
        {R"({"gameState": {"units": [null]}})", "Expected a record"},
        {R"({"gameState": {"units": [{"abilities": [{"libId": 12}]}]}})", "Unknown ability id=12"},
        {R"({"gameState": {"units": [{"abilities": [{"libId": 4, "delay": 1}]}]}})", "delay"},
        {R"({"gameState": {"players": [{"abilities": [{"libId": 6}]}]}})", "Unknown player ability id=6"},
        {R"({"gameState": {"commandQueue": [{"action": 9}]}})", "Unknown command"},
    };
    for (const auto& [text, error] : cases)
        EXPECT_THAT([&] { parseState(text); }, failsWith(error)) << text;
}

TEST(Commands, OpenKindsKeepUnknownKeysAndClosedKindsRefuseThem)
{
    const char* use =
        R"({"localId": 5, "action": 3, "timeStamp": 9, "id": 2, "pid": "a", "x": 1, "y": 2, "cardId": 7, "note": "kept"})";
    EXPECT_EQ(parseCommand(use)->toJSON(), parseJson(use));
    // A command may come wrapped in a record with marks of its own; only what stands under input
    // is read.
    EXPECT_EQ(parseCommand(std::string(R"({"__id": 3, "input": )") + use + "}")->toJSON(), parseJson(use));

    EXPECT_THAT([] { parseCommand(R"({"action": 8, "note": 1})"); }, failsWith("note"));
    EXPECT_THAT([] { parseCommand(R"({"action": 6, "params": 1})"); }, failsWith("Expected a list"));
    // The fraction must not be cut down to 3, which is a known action.
    EXPECT_THAT([] { parseCommand(R"({"action": 3.5})"); }, failsWith("Unknown command"));
}

TEST(Commands, ANewCommandWritesAllItsKeysAndTakesTheNextLocalId)
{
    const TimeCommand earlier;
    Value written = PlayerAbilityCommand().toJSON();
    // One counter serves different kinds of command: the TimeCommand is made first, and the
    // PlayerAbilityCommand after it gets the following number.
    EXPECT_EQ(written["localId"].toNumber(), earlier.localId + 1);
    // The number depends on how many commands the process has made before, so it cannot stand in
    // the expected text.
    written.remove("localId");
    EXPECT_EQ(
        written,
        parseJson(R"({"action": 7, "timeStamp": 0, "id": 0, "pid": "", "abilityState": null, "targetPlayer": null})"));
}

TEST(Commands, AnEmoteOffersOnlyEmojiThatExist)
{
    EXPECT_EQ(SmileCommand(4, true).emoji(), 4);
    // The numbers just outside the range, a fraction and a text all give an empty result instead
    // of an error.
    for (const Value& id : {Value(0), Value(5), Value(1.5), Value("<b>")})
        EXPECT_FALSE(SmileCommand(id, true).emoji()) << id.toString();
    EXPECT_FALSE(SmileCommand(1, true).phrase());
    EXPECT_FALSE(SmileCommand(1, false).emoji());
    EXPECT_EQ(SmileCommand("Well played", false).phrase(), "Well played");
}

TEST(ClientLogger, RingsOverwriteTheirOldestRecord)
{
    ClientLogger log;
    // The ring of deaths has 20 places: ids 1 to 20 fill places 0 to 19, and 21 returns to place
    // 0, where it replaces id 1.
    for (int id = 1; id <= 21; ++id) {
        log.onDeath(id);
        log.onProjectileLaunch(id, Unit(), Unit(), id * 10);
    }
    EXPECT_FALSE(log.hasDeath(1));
    EXPECT_TRUE(log.hasDeath(2));
    EXPECT_EQ(log.mostRecentDeathIndex, 0);
    EXPECT_FALSE(log.getProjectileLauchData(1));
    EXPECT_EQ(log.getProjectileLauchData(21)->launchedAt, 210);

    for (int emoji = 1; emoji <= 4; ++emoji)
        log.onSmileUsed(SmileCommand(emoji, true));
    // Unlike mostRecentDeathIndex, this number is not wrapped: the fourth emoji has number 3 and
    // goes to place 3 % 3 = 0 of the three.
    EXPECT_EQ(log.mostRecentSmile, 3);
    ASSERT_EQ(log.smiles.size(), 3u);
    EXPECT_EQ(log.smiles[0].emoji(), 4);
}

TEST(ClientLogger, RecordIdsKeepRisingInANewLog)
{
    ClientLogger before;
    ClientLogger after;
    before.onSplash(0, 0, 1, 1, "a", 0);
    after.onSplash(0, 0, 1, 1, "a", 0);
    // Both records are the first of their log, so the ids must come from a counter that outlives a
    // single log.
    EXPECT_GT(after.splashEvents.at(0).id, before.splashEvents.at(0).id);
}

TEST(ClientLogger, AParsedLogIsNotTrusted)
{
    // The index names an event that the log does not have, so it is set back to -1, the value for
    // none.
    EXPECT_EQ(ClientLogger::parse(parseJson(R"({"mostRecentEventIndex": 3})")).mostRecentEventIndex, -1);

    // The index lies far beyond the one record and is the greatest 32-bit int, so adding 1 to it
    // as it stands would overflow. The new death must land right behind the old one, at place 1.
    ClientLogger log = ClientLogger::parse(parseJson(R"({"recentDeaths": [1], "mostRecentDeathIndex": 2147483647})"));
    log.onDeath(2);
    EXPECT_THAT(log.recentDeaths, testing::ElementsAre(1, 2));
}

} // namespace
} // namespace mq::battle
