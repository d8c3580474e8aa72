/*
 * Loads the data folder once, in the constructor, and then answers queries about it. Each data
 * file becomes a library under its file name, the texts are merged into one more named "locale",
 * and the typed libraries and the battle rules are filled from that tree. The tree itself is then
 * dropped and each library kept as JSON text, which select, library and bossRecord parse anew on
 * each call. The other queries go to the typed libraries instead.
 */
#include "localserver/model/Content.h"

#include "platform/core/Json.h"
#include "platform/core/Text.h"
#include "platform/storage/Files.h"
#include "util/ObjUtil.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

namespace mq::server {

namespace {

/// The JSON files of a folder, by their names.
Value readFolder(const std::filesystem::path& folder)
{
    Value files = Value::object();
    const std::filesystem::directory_iterator entries(folder);
    // directory_iterator gives no fixed order; the set sorts the paths, so the files are read in
    // the same order on every run.
    for (const auto& file : std::set<std::filesystem::path>(begin(entries), end(entries))) {
        if (file.extension() != ".json")
            continue;
        try {
            files.set(file.stem().string(), parseJson(asText(storage::readFile(file))));
        } catch (const JsonError& error) {
            throw Error(fmt::format("{}: {}", file.string(), error.what()));
        }
    }
    return files;
}

/// Makes the branches on the way. False when the path is taken, or runs through a leaf.
bool addAtPath(Value tree, std::string_view path, const Value& leaf)
{
    // For "a.b.c" the loop walks or makes a and b, and the leaf is set as c in b. A copy of a
    // Value refers to the same object, so moving tree downwards still writes into the caller's
    // tree.
    const std::vector<std::string> keys = split(path, ".");
    for (std::size_t i = 0; i + 1 < keys.size() && tree.isObject(); ++i) {
        if (!tree.has(keys[i]))
            tree.set(keys[i], Value::object());
        tree = Value(tree[keys[i]]);
    }
    // If "a" is already a text, "a.b" ends here, since a leaf cannot take a branch.
    if (!tree.isObject() || tree.has(keys.back()))
        return false;
    tree.set(keys.back(), leaf);
    return true;
}

Value readTexts(const std::filesystem::path& folder)
{
    const Value areas = readFolder(folder);
    const Value texts = Value::object();
    for (const auto& area : areas.members()) {
        for (const auto& [key, text] : area.value.members()) {
            if (!addAtPath(texts, key, text))
                throw Error(fmt::format("The text {} of {} collides with another", key, area.key));
        }
    }
    return Value::object({{"client", texts}});
}

Value selectBranches(const Value& library, const Value& paths)
{
    const Value branches = Value::object();
    for (const Value& path : paths.items()) {
        // A path that leads nowhere is left out of the answer without an error.
        if (const Value branch = DataProxy(library).getValue(path.toString(), true); !branch.isAbsent())
            addAtPath(branches, path.toString(), branch);
    }
    return branches;
}

/// Those folders in the form of a whole "lib" answer.
Value readLibraries(const std::filesystem::path& folder)
{
    Value libraries = readFolder(folder / "data");
    libraries.set("locale", readTexts(folder / "texts"));
    return libraries;
}

} // namespace

Content::Content(const std::filesystem::path& folder)
    : clans(parseJson(asText(storage::readFile(folder / "clans.json"))))
{
    const Value libraries = readLibraries(folder);
    Value battleData = ObjUtil::copyProperties(libraries, Value::object(), {"balance", "unit", "speedClass", "card"});
    // The field data comes from FieldLibrary and not from the folder, so it has to be added before
    // parse sees the set.
    battleData.set("field", battle::FieldLibrary::embeddedData());
    battle = battle::BattleLibs::parse(battleData);
    battle.unit->resignAsInstance();

    for (game::ILibrary* library : std::initializer_list<game::ILibrary*>{
             &achievements, &arenas, &chests, &control, &hacks, &levels, &market, &pveArenas, &rarities, &tutorial})
        library->load(DataProxy(libraries).getChild(library->name()));
    for (const auto& [name, records] : libraries.members())
        _libraryTexts.emplace_back(name, toJson(records));
}

Value Content::select(const Value& filter) const
{
    Value selection = Value::object();
    if (!filter.isObject()) {
        for (const auto& [name, text] : _libraryTexts)
            selection.set(name, parseJson(text));
        return selection;
    }
    for (const auto& [key, wish] : filter.members()) {
        const Value whole = library(key);
        // Only the first element of "ids" is read, as the list of paths. A wish without "ids" gets
        // the whole library, and an unknown key is set to an absent value.
        selection.set(key, wish.has("ids") && !whole.isAbsent() ? selectBranches(whole, wish["ids"][0]) : whole);
    }
    return selection;
}

Value Content::library(std::string_view name) const
{
    const auto found = std::ranges::find(_libraryTexts, name, [](const auto& entry) { return entry.first; });
    return found == _libraryTexts.end() ? Value() : parseJson(found->second);
}

const game::ChestLibItem& Content::chestOf(int arenaId, std::string_view type) const
{
    for (const auto& chest : chests.getChestsByArena(arenaId)) {
        if (chest->type == type)
            return *chest;
    }
    throw Error(fmt::format("Arena {} has no {} chest", arenaId, type));
}

Value Content::bossRecord(int id) const
{
    const Value bosses = library("pveBot");
    for (const Value& boss : bosses.items()) {
        if (boss["id"].toInt() == id)
            return boss;
    }
    throw Error(fmt::format("There is no boss {}", id));
}

std::vector<int> Content::unlockedCards(int arenaId, int pveArenaId) const
{
    // Ladder cards come before PvE cards, each in library order, and forNewPlayer fills the deck
    // slots in that order. Repeated ids are not removed. For (2, 0), the ladder arenas with ids up
    // to 2 count.
    std::vector<int> cards;
    const auto collect = [&](const auto& list, int lastId) {
        for (const auto& arena : list) {
            if (arena->id <= lastId)
                cards.insert(cards.end(), arena->unlockIds.begin(), arena->unlockIds.end());
        }
    };
    collect(arenas.usualLlist(), arenaId);
    collect(pveArenas.list(), pveArenaId);
    return cards;
}

const game::RarityLibItem& Content::rarityOf(int cardId) const
{
    return *rarities.getItem(battle.card->require(cardId).rarity);
}

std::size_t Content::deckSize() const
{
    return static_cast<std::size_t>(trunc32(battle.balance->maxCardsInDeck));
}

} // namespace mq::server
