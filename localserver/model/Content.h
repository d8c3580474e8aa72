#pragma once

#include "game/lib/AchiLibrary.h"
#include "game/lib/ArenaLibrary.h"
#include "game/lib/ChestLibrary.h"
#include "game/lib/ControlLibrary.h"
#include "game/lib/HackLibrary.h"
#include "game/lib/LevelLibrary.h"
#include "game/lib/MarketLibrary.h"
#include "game/lib/PVEArenaLibrary.h"
#include "game/lib/RarityLibrary.h"
#include "game/lib/TutorialLibrary.h"
#include "game/logicServer/lib/BattleLibs.h"

#include <filesystem>

namespace mq::server {

/// The game's data, read by the client's own readers into libraries that only the server sees.
class Content {
public:
    /// `folder` holds data/, texts/ and clans.json.
    explicit Content(const std::filesystem::path& folder);

    /// The libraries and branches that the filter of a "lib" request asks for; everything without one.
    Value select(const Value& filter) const;
    /// One library as the folder has it; absent for an unknown name.
    Value library(std::string_view name) const;

    /// The first chest of that type in an arena; throws when there is none.
    const game::ChestLibItem& chestOf(int arenaId, std::string_view type) const;
    /// A boss with its deck and abilities, which the client's reader leaves out; throws for an unknown id.
    Value bossRecord(int id) const;
    /// The cards unlocked up to a ladder arena and up to a PvE arena, which may be 0 for none.
    std::vector<int> unlockedCards(int arenaId, int pveArenaId) const;
    const game::RarityLibItem& rarityOf(int cardId) const;
    std::size_t deckSize() const;

    /// The simulated clans and what their members say; no client gets it.
    Value clans;
    battle::BattleLibs battle;
    game::AchiLibrary achievements{"achievement"};
    game::ArenaLibrary arenas{"arena"};
    game::ChestLibrary chests{"chest"};
    game::ControlLibrary control{"control"};
    game::HackLibrary hacks{"hack"};
    game::LevelLibrary levels{"level"};
    game::MarketLibrary market{"market"};
    game::PVEArenaLibrary pveArenas{"pveArena"};
    game::RarityLibrary rarities{"rarity"};
    game::TutorialLibrary tutorial{"tutorial"};

private:
    /// Each library by name, in the order of a whole answer, as JSON: a few times smaller than the parsed tree, and
    /// asked for only when a game logs in.
    std::vector<std::pair<std::string, std::string>> _libraryTexts;
};

} // namespace mq::server
