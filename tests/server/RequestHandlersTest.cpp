#include "tests/support/SourceScan.h"
#include "tests/support/server/LocalServer.h"

#include <gmock/gmock.h>

#include <regex>

namespace mq::test {
namespace {

/// A function through which the client's code hands a method name on to the server API, and where the name stands
/// among its arguments.
struct Sender {
    std::string_view function;
    std::vector<std::size_t> places;
};

const Sender SENDERS[] = {
    // Every request is built as one of these, wherever it is sent from.
    {"SAPIRequest", {0}},      {"sendRequest", {0}},       {"sendFallibleRequest", {0}}, {"sendGuarded", {1}},
    {"sendChestOpening", {2}}, {"SoloBattleFlow", {0, 1}}, {"flipVolume", {2}},
};

/// An argument of a sender that is no literal, and where its names are written instead: matches of `pattern` in
/// `namesFile` (the same file when empty). A sender's own parameter, passed on, has no pattern.
struct Indirect {
    std::string_view file;
    std::string_view argument;
    std::string_view pattern;
    std::string_view namesFile;
};

const Indirect INDIRECT[] = {
    {"src/game/data/Server.cpp", "std::move(method)", {}, {}},
    {"src/game/data/PlayerControllerChests.cpp", "method", {}, {}},
    {"src/game/data/PlayerControllerHold.h", "method", {}, {}},
    {"src/game/module/flows/SoloBattleFlows.cpp", "_prepareRequest", {}, {}},
    {"src/game/module/flows/SoloBattleFlows.cpp", "_startRequest", {}, {}},
    {"src/game/windows/SettingWindow.cpp", "request", {}, {}},
    // A request queued again after a failure keeps the method it was built with.
    {"src/sapi/job/SAPIJob.cpp", "source.method", {}, {}},
    // The developer console's command that sends whatever request is typed.
    {"src/game/module/MainGameManagerCommands.cpp", "name", {}, {}},
    {"src/game/module/MainGameManagerCommands.cpp",
     "std::string(\"incorrectAPI \") + app::App::ALLOWED_SAPI_ERROR",
     R"re("(incorrectAPI) ")re",
     {}},
    {"src/game/data/PlayerControllerClan.cpp", "method", R"re(ClanCall \w+\{"([^"]+)")re", {}},
    {"src/game/screens/Top/TopScreen.cpp", "tab.method", R"re(Tab _\w+\{nullptr, \{\}, "([^"]+)")re",
     "src/game/screens/Top/TopScreen.h"},
    {"src/game/module/input/OnlineBattleInput.cpp", "getRequestName()",
     R"re(getRequestName\(\) const (?:override )?\{ return "([^"]+)")re", "src/game/module/input/OnlineBattleInput.h"},
};

/// Sent so that the server refuses them: the console's way to force the lost-connection handling.
const std::set<std::string> REFUSED_ON_PURPOSE = {"incorrectAPI"};

/// Each name the client sends, with one place that sends it.
struct ClientMethods {
    std::map<std::string, std::string> names;
    std::vector<std::string> unreadable;
    std::vector<std::string> unusedIndirections;
    std::vector<std::string> sendersNeverCalled;
};

const scan::SourceFile& fileAt(const std::vector<scan::SourceFile>& sources, std::string_view path)
{
    const auto found = std::ranges::find(sources, path, &scan::SourceFile::path);
    if (found == sources.end())
        throw Error("No source " + std::string(path));
    return *found;
}

ClientMethods clientMethods()
{
    const std::vector<scan::SourceFile> sources = scan::readSources();
    ClientMethods found;
    std::set<const Indirect*> used;
    const auto readIndirect = [&](const scan::Call& call, const std::string& argument) {
        const auto entry = std::ranges::find_if(INDIRECT, [&](const Indirect& indirect) {
            return indirect.file == call.file->path && indirect.argument == argument;
        });
        if (entry == std::end(INDIRECT))
            return found.unreadable.push_back(call.where() + ": " + argument);
        used.insert(&*entry);
        if (entry->pattern.empty())
            return;
        const std::string& code = fileAt(sources, entry->namesFile.empty() ? entry->file : entry->namesFile).code;
        const std::regex pattern{std::string(entry->pattern)};
        for (auto match = std::sregex_iterator(code.begin(), code.end(), pattern); match != std::sregex_iterator();
             ++match)
            found.names.emplace((*match)[1].str(), call.where());
    };
    for (const Sender& sender : SENDERS) {
        int literals = 0;
        for (const scan::Call& call : scan::findCalls(sources, sender.function)) {
            for (const std::size_t place : sender.places) {
                if (place >= call.arguments.size() || scan::isDeclaration(call.arguments[place]))
                    continue;
                if (const auto name = scan::literal(call.arguments[place])) {
                    found.names.emplace(*name, call.where());
                    ++literals;
                } else {
                    readIndirect(call, call.arguments[place]);
                }
            }
        }
        if (literals == 0)
            found.sendersNeverCalled.emplace_back(sender.function);
    }
    for (const Indirect& indirect : INDIRECT) {
        if (!used.contains(&indirect))
            found.unusedIndirections.push_back(std::string(indirect.file) + ": " + std::string(indirect.argument));
    }
    return found;
}

TEST(RequestHandlers, EveryRequestTheClientSendsHasAHandlerInTheLocalServer)
{
    const ClientMethods client = clientMethods();
    // A scan that reads nothing, or a table that names what is no longer there, would make this pass for nothing.
    ASSERT_FALSE(client.names.empty());
    EXPECT_THAT(client.sendersNeverCalled, testing::IsEmpty()) << "senders that pass no literal method";
    EXPECT_THAT(client.unusedIndirections, testing::IsEmpty()) << "indirections that no longer match a call";
    EXPECT_THAT(client.unreadable, testing::IsEmpty())
        << "methods that the check cannot read: add their source of names to INDIRECT";

    LocalServer local;
    std::vector<std::string> missing;
    for (const auto& [name, where] : client.names) {
        if (REFUSED_ON_PURPOSE.contains(name))
            EXPECT_FALSE(local->methods.contains(name)) << name << " is meant to be refused";
        else if (!local->methods.contains(name))
            missing.push_back(name + " (" + where + ")");
    }
    EXPECT_THAT(missing, testing::IsEmpty()) << "requests without a handler, of " << client.names.size() << " sent";
}

} // namespace
} // namespace mq::test
