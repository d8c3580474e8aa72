#include "platform/core/Json.h"
#include "tests/support/Paths.h"
#include "tests/support/SourceScan.h"

#include <gmock/gmock.h>

#include <regex>

namespace mq::test {
namespace {

/// Every key of content/texts/, as the local server merges them into the catalogue.
std::set<std::string> catalogue()
{
    std::set<std::string> keys;
    for (const auto& entry : std::filesystem::directory_iterator(sourceFolder() / "content/texts")) {
        if (entry.path().extension() != ".json")
            continue;
        const Value texts = parseJson(readFile(entry.path()));
        for (const Value::Member& member : texts.members())
            keys.insert(member.key);
    }
    return keys;
}

/// A function that looks a text up, called through one of these qualifiers ("*" for any), and what it puts before the
/// key.
struct Lookup {
    std::string_view function;
    std::string_view receiver;
    std::string_view prefix;
    /// Only in this file, when set: the helpers of one screen.
    std::string_view file = {};
    std::size_t place = 0;
};

const Lookup LOOKUPS[] = {
    {"text", "AppSYS::locale->", ""},
    {"markup", "AppSYS::locale->", ""},
    {"getSourceText", "AppSYS::locale->", ""},
    {"getText", "AppSYS::locale->", ""},
    // `const app::ILocale& locale = *AppSYS::locale;`
    {"text", "locale.", ""},
    {"getSourceText", "locale.", ""},
    {"textOf", "", ""},
    {"textOf", "DesignHelper::", ""},
    // A screen's `_locale` is the branch "screens".
    {"text", "_locale->", "screens."},
    {"windowText", "", "windows.changeName.", "src/game/windows/ChangeNameWindow.cpp"},
    {"windowText", "", "windows.goldBuy.", "src/game/windows/BuyGoldWindow.cpp"},
    {"chestText", "", "screens.BattleChoice.chests.", "src/game/screens/chestInfo/ButtonPanel.cpp"},
    {"text", "", "Clans.systemMessage.", "src/game/screens/clan/chat/messages/SystemMessage.cpp"},
    {"sourceText", "", "", "src/game/screens/clanInfo/ClanInfoScreenUI.cpp"},
    {"sourceText", "HudLabels::", ""},
    {"rawText", "", "", "src/game/screens/animation/SearchToBattleAnimation.cpp"},
    {"showText", "", "", "src/game/screens/cardInfo/statsItems/StatsItems.cpp"},
    {"CardStatsItem", "", "", "src/game/screens/cardInfo/statsItems/StatsItems.h", 2},
    {"CardStatsItem", "", "", "src/game/screens/cardInfo/statsItems/StatsItems.cpp", 2},
    // ScreenLabels::addText(parent, key, size); the other addText() take one argument.
    {"addText", "*", "", {}, 1},
    {"PlayerStatsItem", "", "", "src/game/screens/player/playerStatsItems/PlayerStatsItems.h"},
    {"PlayerCountStatsItem", "", "", "src/game/screens/player/playerStatsItems/PlayerStatsItems.cpp"},
    {"boxText", "", "windows.fatalError.", "src/app/utils/FatalErrorManager.cpp", 2},
    {"label", "", "windows.fatalError.", "src/app/utils/FatalErrorManager.cpp"},
};

/// A helper that looks keys up in a branch that it is given: those of its own and, when `keyPlace` is set, the one
/// it is given as well.
struct BranchLookup {
    std::string_view function;
    std::string_view file;
    std::size_t branchPlace;
    std::optional<std::size_t> keyPlace;
    std::string_view branchPrefix;
    std::vector<std::string_view> ownKeys;
};

const BranchLookup BRANCH_LOOKUPS[] = {
    {"textIn", "src/game/windows/AttachDeviceWindow.cpp", 0, 1, "", {}},
    {"alertFrom", "src/game/windows/AttachDeviceWindow.cpp", 0, 1, "", {"title", "closeBtn"}},
    {"schedule", "src/game/papi/AndNotificationManager.cpp", 1, {}, "notifications.", {"title", "message"}},
    {"propose", "src/game/papi/AndNotificationManager.cpp", 1, {}, "notifications.", {"title", "message"}},
};

/// The keys that a key argument can stand for: a literal, either side of a choice between literals, or the literal
/// beginning of a key whose end comes from elsewhere (then ending in "*").
std::vector<std::string> keysOf(const std::string& argument)
{
    if (const auto key = scan::literal(argument))
        return {*key};
    static const std::regex CHOICE(R"re([^?"]*\?\s*("[^"]*")\s*:\s*("[^"]*"))re");
    static const std::regex PREFIXED(R"re((?:std::string\()?"([^"]*)"\)?\s*\+.*)re");
    std::smatch match;
    if (std::regex_match(argument, match, CHOICE))
        return {*scan::literal(match[1].str()), *scan::literal(match[2].str())};
    if (std::regex_match(argument, match, PREFIXED))
        return {match[1].str() + "*"};
    return {};
}

/// The name of the variable that the expression at `offset` is assigned to, as in "const auto texts = …".
std::string variableAssigned(const std::string& code, std::size_t offset)
{
    static const std::regex ASSIGNMENT(R"re((\w+)\s*=\s*$)re");
    const std::size_t lineStart = code.rfind('\n', offset) + 1;
    const std::string before = code.substr(lineStart, offset - lineStart);
    std::smatch match;
    return std::regex_search(before, match, ASSIGNMENT) ? match[1].str() : std::string();
}

/// The value of a literal argument, or of the `constexpr std::string_view` constant of that name in the file.
std::optional<std::string> constantOrLiteral(const scan::SourceFile& file, const std::string& argument)
{
    if (const auto value = scan::literal(argument))
        return value;
    const std::regex CONSTANT("constexpr std::string_view " + argument + R"re( = "([^"]*)")re");
    const std::vector<scan::Match> found = scan::matchesAt(file, "constexpr std::string_view " + argument, CONSTANT);
    return found.empty() ? std::nullopt : std::optional(found.front().groups[0]);
}

void addBranchKeys(const std::vector<scan::SourceFile>& sources, std::map<std::string, std::string>& keys)
{
    for (const BranchLookup& lookup : BRANCH_LOOKUPS) {
        for (const scan::Call& call : scan::findCalls(sources, lookup.function)) {
            if (call.file->path != lookup.file || call.arguments.size() <= lookup.branchPlace ||
                scan::isDeclaration(call.arguments[lookup.branchPlace]))
                continue;
            const auto branch = constantOrLiteral(*call.file, call.arguments[lookup.branchPlace]);
            // A branch passed on from the helper's own parameter is read where the helper is called.
            if (!branch)
                continue;
            const std::string path = std::string(lookup.branchPrefix) + *branch + ".";
            for (const std::string_view key : lookup.ownKeys)
                keys.emplace(path + std::string(key), call.where());
            if (lookup.keyPlace && *lookup.keyPlace < call.arguments.size()) {
                for (const std::string& key : keysOf(call.arguments[*lookup.keyPlace]))
                    keys.emplace(path + key, call.where());
            }
        }
    }
}

/// Each key the code asks for, with a place that asks.
std::map<std::string, std::string> keysInCode()
{
    const std::vector<scan::SourceFile> sources = scan::readSources();
    std::map<std::string, std::string> keys;
    for (const Lookup& lookup : LOOKUPS) {
        for (const scan::Call& call : scan::findCalls(sources, lookup.function)) {
            if ((lookup.receiver != "*" && call.receiver != lookup.receiver) ||
                (!lookup.file.empty() && call.file->path != lookup.file))
                continue;
            if (call.arguments.size() <= lookup.place)
                continue;
            for (const std::string& key : keysOf(call.arguments[lookup.place]))
                keys.emplace(std::string(lookup.prefix) + key, call.where());
        }
    }
    addBranchKeys(sources, keys);
    // A branch taken with getChild() prefixes the keys looked up in it, up to the next branch of that file.
    static const std::regex BRANCH(R"re(AppSYS::locale->getChild\("([^"]+)"\))re");
    static const std::regex FIELD(R"re(Key = "([^"]+)")re");
    static const std::regex TABLE(R"re(TextTable<\d+> \w+\{([^}]*)\})re");
    const std::vector<scan::Call> texts = scan::findCalls(sources, "text");
    for (const scan::SourceFile& file : sources) {
        const std::vector<scan::Match> branches = scan::matchesAt(file, "AppSYS::locale->getChild(", BRANCH);
        for (auto branch = branches.begin(); branch != branches.end(); ++branch) {
            const std::size_t end = std::next(branch) == branches.end() ? file.code.size() : std::next(branch)->offset;
            for (const scan::Call& call : texts) {
                if (call.file != &file || call.offset < branch->offset || call.offset > end ||
                    call.receiver != variableAssigned(file.code, branch->offset) + "->")
                    continue;
                for (const std::string& key : keysOf(call.arguments.at(0)))
                    keys.emplace(branch->groups[0] + "." + key, call.where());
            }
        }
        // The keys of a table row, as `{.watchKey = "screens.ReplayTV.watch"}`.
        for (const scan::Match& field : scan::matchesAt(file, "Key = \"", FIELD))
            keys.emplace(field.groups[0], file.path);
        for (const scan::Match& table : scan::matchesAt(file, "TextTable<", TABLE)) {
            for (const std::string& key : scan::literalsIn(table.groups[0]))
                keys.emplace(key, file.path);
        }
    }
    return keys;
}

/// The ends of the keys that the code builds from a prefix, by prefix.
std::map<std::string, std::set<std::string>> completions()
{
    std::map<std::string, std::set<std::string>> ends;
    const Value chests = parseJson(readFile(sourceFolder() / "content/data/chest.json"));
    for (const Value& chest : chests.items())
        ends["chests."].insert(chest["asset"].toString());
    const Value rarities = parseJson(readFile(sourceFolder() / "content/data/rarity.json"));
    for (const Value& rarity : rarities.items())
        ends["stats.CloneLevel"].insert(rarity["id"].toString());

    const std::vector<scan::SourceFile> chat = {
        {"chat", readFile(sourceFolder() / "src/game/screens/battle/hud/chat/BattleChatPanel.cpp")}};
    const std::vector<scan::Match> phrases =
        scan::matchesAt(chat[0], "PHRASE_COUNT = ", std::regex(R"re(PHRASE_COUNT = (\d+);)re"));
    for (int phrase = 1; !phrases.empty() && phrase <= std::stoi(phrases[0].groups[0]); ++phrase)
        ends["battle.phrase"].insert(std::to_string(phrase));

    // The fatal-error box takes its message key from the error's code.
    const std::string fatal = readFile(sourceFolder() / "src/app/utils/FatalErrorManager.cpp");
    const std::size_t body = fatal.find("const char* messageKeyOf(");
    for (std::string key : scan::literalsIn(std::string_view(fatal).substr(body, fatal.find("\n}\n", body) - body)))
        ends["windows.fatalError."].insert(std::move(key));

    // The helpers that put these before a key; the keys they are given are checked with the rest.
    for (const char* helper :
         {"Clans.systemMessage.", "screens.BattleChoice.chests.", "windows.changeName.", "windows.goldBuy."})
        ends[helper];
    return ends;
}

TEST(TextKeys, EveryKeyTheCodeLooksUpIsInTheCatalogue)
{
    const std::set<std::string> known = catalogue();
    const std::map<std::string, std::string> keys = keysInCode();
    ASSERT_FALSE(keys.empty());
    const auto ends = completions();
    std::vector<std::string> missing;
    std::vector<std::string> unknownEnds;
    for (const auto& [key, where] : keys) {
        if (!key.ends_with('*') && !known.contains(key))
            missing.push_back(key + " (" + where + ")");
        if (key.ends_with('*') && !ends.contains(key.substr(0, key.size() - 1)))
            unknownEnds.push_back(key + " (" + where + ")");
    }
    for (const auto& [prefix, each] : ends) {
        for (const std::string& end : each) {
            if (!known.contains(prefix + end))
                missing.push_back(prefix + end + " (from data)");
        }
    }
    EXPECT_THAT(missing, testing::IsEmpty()) << "keys missing from content/texts, of " << keys.size();
    EXPECT_THAT(unknownEnds, testing::IsEmpty()) << "keys built from a prefix whose ends the check does not know";
    EXPECT_THAT(ends.at("battle.phrase"), testing::SizeIs(testing::Gt(0u)));
}

} // namespace
} // namespace mq::test
