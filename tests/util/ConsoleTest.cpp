#include "platform/core/Text.h"
#include "platform/storage/LocalStore.h"
#include "tests/support/Thrown.h"
#include "util/console/ConsoleImplementator.h"
#include "util/console/ConsoleProcessor.h"

#include <gmock/gmock.h>

namespace mq {
namespace {

using test::thrownBy;
using testing::ElementsAre;
using testing::IsEmpty;
using enum ConsoleArgType;

class Console : public testing::Test, public Object, public IConsolePanel {
protected:
    Console() { processor->takeHistoryChanges(); }

    void hide() override { ++timesHidden; }

    void add(const std::string& name)
    {
        console->addCommand(name, [] {}, "");
    }

    std::vector<std::string> suggestions(const std::string& word)
    {
        std::vector<std::string> names;
        for (const Ref<ConsoleCommand>& command : processor->search(word)) {
            if (command)
                names.push_back(command->name());
        }
        return names;
    }

    Ref<ConsoleImplementator> console = create<ConsoleImplementator>();
    Ref<ConsoleProcessor> processor = ConsoleImplementator::processor();
    int timesHidden = 0;
};

TEST_F(Console, RefusesUnfitCommands)
{
    add("log");
    const std::pair<std::string, const char*> names[] = {
        {"", "Console: name must not be a null!"},
        {std::string(64, 'a'), ""},
        {std::string(65, 'a'), "Console: maximum name length is 64!"},
        {"log", R"(Console: name "log" already used!)"},
        {"Log", R"(CharBinomialIndex: name "LOG" already used!)"},
        {"a.b", R"(CharBinomialIndexStorage: invalid character "." in name "A.B")"},
    };
    for (const auto& [name, message] : names)
        EXPECT_EQ(thrownBy([&] { add(name); }), message);
    EXPECT_EQ(thrownBy([&] { console->addCommand("x", {}, ""); }), "Console: handler must not be a null!");
    EXPECT_EQ(thrownBy([&] { console->addCommand("x", [] {}, "", false, {"a"}); }),
              "Console: argsNames and argsTypes must both be a null or both not be a null!");
    EXPECT_EQ(thrownBy([&] { console->addCommand("x", [] {}, "", false, {"a"}, {Int, Int}); }),
              "Console: argsNames and argsTypes must have the same length!");
}

TEST_F(Console, RemovingANameThatWasNeverSuggestedLeavesItsTwinAlone)
{
    add("log");
    EXPECT_THROW(add("Log"), Error);
    EXPECT_TRUE(processor->applyCommand("Log"));
    EXPECT_TRUE(console->removeCommandByName("Log"));
    EXPECT_THAT(suggestions("lo"), ElementsAre("log"));
}

TEST_F(Console, ConvertsArgumentsAndReportsEveryUnfitOne)
{
    std::vector<Value> seen;
    const auto record = [&](const ConsoleArgs& args) { seen = {args.getInt(0), args.getNumber(1), args.getString(2)}; };
    console->addCommand("set", {this, record}, "", true, {"a", "b"}, {Int, Number});
    processor->setPanel(this);

    console->applyCommand("set", {"abc", "x", "y"});
    console->applyCommand("SET");
    EXPECT_EQ(processor->takeHistoryChanges(),
              "Argument №0 abc is not int\nArgument №1 x is not Number\nCommand SET is not registered\n");
    EXPECT_THAT(seen, IsEmpty());
    EXPECT_EQ(timesHidden, 1);

    console->applyCommand("set", {"0x1F", ".5s", "010"});
    EXPECT_THAT(seen, ElementsAre(Value(31), Value(0.5), Value("010")));
    EXPECT_THROW(console->applyCommand("set", {1}), Error);
}

TEST_F(Console, RemembersTenTypedLinesAcrossRuns)
{
    storage::LocalStore("debugSharedObject").set("commands", Value::array({"old", 5}));
    EXPECT_THAT(processor->inputedCommands(), ElementsAre("old", "", "", "", "", "", "", "", "", ""));
    for (const char letter : std::string("abcdefghijg"))
        processor->applyCommand("?", {}, {letter});
    processor->applyCommand("unknown", {}, "unknown");
    console->applyCommand("help");
    EXPECT_THAT(create<ConsoleProcessor>()->inputedCommands(),
                ElementsAre("g", "j", "i", "h", "f", "e", "d", "c", "b", "a"));
}

TEST_F(Console, ListsCommandsWhateverTheirCase)
{
    console->addCommand("buyCard", [] {}, "D", false, {"id", "count"}, {Int, Int});
    add("Zoom");
    console->applyCommand("commands");
    EXPECT_THAT(split(processor->takeHistoryChanges(), "\n"),
                ElementsAre("Доступные команды:", "\t? – помощь по использованию консоли",
                            "\tbuyCard( id:int count:int ) – D", "\tcommands – вывести все доступные команды",
                            "\thelp – помощь по использованию консоли", "\tZoom", ""));
}

TEST_F(Console, SuggestsTheBestMatchesFirst)
{
    for (const char* name : {"set_slowdown", "set_fps", "aaxaa", "aab"})
        add(name);
    EXPECT_THAT(suggestions("SE"), ElementsAre("set_fps", "set_slowdown"));
    EXPECT_THAT(suggestions("set_s"), ElementsAre("set_slowdown", "set_fps"));
    EXPECT_THAT(suggestions("aa"), ElementsAre("aab", "aaxaa"));
    EXPECT_THAT(suggestions("aaa"), ElementsAre("aaxaa", "aab"));
    EXPECT_THAT(suggestions("se."), IsEmpty());
    EXPECT_THAT(suggestions("?"), ElementsAre("?"));

    const Ref<ConsoleCommand> removed = console->removeCommandByName("aaxaa");
    EXPECT_THAT(suggestions("aaa"), ElementsAre("aab"));
    console->pushCommand(removed);
    EXPECT_THAT(suggestions("aaa"), ElementsAre("aaxaa", "aab"));
}

TEST(CharBinomialIndex, EarlierQueriesLeaveNoTrace)
{
    CharBinomialIndex index(64);
    index.add("ababcd", create<ConsoleCommand>("ababcd", nullptr, ""));
    const std::pair<const char*, int> ratings[] = {{"abcx", 2},   {"qz", 0},   {"ab", 1},   {"abcd", 3}, {"ab", 1},
                                                   {"ababab", 3}, {"abab", 3}, {"xbab", 2}, {"xbab", 2}};
    for (const auto& [query, rating] : ratings)
        EXPECT_EQ(index.search(query)->front()->rating, rating) << query;
}

TEST(CharBinomialIndex, ANameAddedBetweenSearchesIsRatedForTheWholeQuery)
{
    CharBinomialIndex index(64);
    index.add("bar", create<ConsoleCommand>("bar", nullptr, ""));
    index.search("bat");
    index.add("battle", create<ConsoleCommand>("battle", nullptr, ""));
    const std::pair<const char*, int> bestFirst[] = {{"bat", 2}, {"batt", 3}};
    for (const auto& [query, rating] : bestFirst) {
        const CharBinomialIndex::Ratings& ratings = *index.search(query);
        EXPECT_EQ(ratings.front()->object->name(), "battle") << query;
        EXPECT_EQ(ratings.front()->rating, rating) << query;
        EXPECT_EQ(ratings.back()->rating, 1) << query;
    }
}

TEST(AdvancedDictionary, IntersectsWithTheValuesOfTheSmallerSide)
{
    AdvancedDictionary<int> large;
    large.write("a", 1);
    large.write("b", 2);
    large.write("c", 3);
    AdvancedDictionary<int> small;
    small.write("b", 20);
    small.write("d", 40);
    EXPECT_THAT(large.intersection(small).dictionary(), ElementsAre(testing::Pair("b", 20)));
    EXPECT_THAT(small.intersection(large).dictionary(), ElementsAre(testing::Pair("b", 20)));
}

} // namespace
} // namespace mq
