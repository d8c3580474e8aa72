/*
 * Keeps sets of addresses, one for each stage of a cached fetch, that live as long as the program.
 * A fetch enters its address in the tallies as it proceeds, and comparing the first stage with the
 * last shows what is still under way.
 */
#include "util/content/cache/CachedFileDebugger.h"

#include "platform/core/Error.h"
#include "util/content/cache/CachedFile.h"

#include <algorithm>
#include <iterator>

namespace mq {

namespace {

/// The application frame and the game each ask for these libraries.
constexpr std::string_view allowedDuplicates[] = {"control", "locale"};
// Matched anywhere in the address, while the names above must equal it.
constexpr std::string_view allowedPartialDuplicates[] = {"_settings.json"};

bool mayBeFetchedAgain(std::string_view url)
{
    return CachedFile::buildMode || std::ranges::count(allowedDuplicates, url) > 0 ||
           std::ranges::any_of(allowedPartialDuplicates,
                               [url](std::string_view part) { return url.find(part) != url.npos; });
}

} // namespace

CachedFileDebugger& CachedFileDebugger::gets()
{
    static CachedFileDebugger tally("gets");
    return tally;
}

CachedFileDebugger& CachedFileDebugger::cache()
{
    static CachedFileDebugger tally("cache");
    return tally;
}

CachedFileDebugger& CachedFileDebugger::server()
{
    static CachedFileDebugger tally("server");
    return tally;
}

CachedFileDebugger& CachedFileDebugger::save()
{
    static CachedFileDebugger tally("save");
    return tally;
}

CachedFileDebugger& CachedFileDebugger::callbacks()
{
    static CachedFileDebugger tally("callbacks");
    return tally;
}

std::vector<std::string> CachedFileDebugger::getUnfinished()
{
    std::vector<std::string> urls;
    // The algorithm needs both ranges sorted, which std::set provides. Asked {a, b, c} and
    // answered {a, c} leaves {b}.
    std::ranges::set_difference(gets().content(), callbacks().content(), std::back_inserter(urls));
    return urls;
}

void CachedFileDebugger::add(const std::string& url)
{
    // A permitted repeat leaves the set as it was, so the counts are of distinct addresses.
    if (!_urls.insert(url).second && !mayBeFetchedAgain(url))
        throw Error("CachedFileDebugger -> add duplicate " + _name + " " + url);
}

} // namespace mq
