#pragma once

#include "game/data/Bind.h"
#include "util/DataProxy.h"

/// The small parts of the player's state. Each loads from the `game` branch of the login answer.
namespace mq::game {

struct ArenaLibItem;
class PlayerTutorialData;

struct PlayerMoneyData {
    void load(const DataProxy& game);

    /// Gold.
    Bind soft;
    /// Crystals.
    Bind hard;
};

struct PlayerLevelData {
    void load(const DataProxy& game);
    /// Raises the level as often as the experience allows. At the last level it only accumulates.
    void addXP(int amount);

    /// Gathered inside the current level.
    Bind xp;
    Bind level;
};

/// The rating and the arena that it leads to.
class PlayerRateData : public Object {
public:
    explicit PlayerRateData(PlayerTutorialData& tutorial) : _tutorial(tutorial) {}

    void load(const DataProxy& game);

    /// The training arena while the tutorial runs, except between the login and the next change of rating or step.
    const Ref<ArenaLibItem>& arena() const { return _arena; }
    /// Never the training arena.
    Ref<ArenaLibItem> getCurrentUsualArena() const;

    Bind rate;

private:
    void findArena();
    Ref<ArenaLibItem> highestArenaReached() const;

    PlayerTutorialData& _tutorial;
    Ref<ArenaLibItem> _arena;
};

class PlayerNameData {
public:
    void load(const DataProxy& game);
    /// The same after a reconnect, telling of a change.
    void resync(const DataProxy& game);

    /// Empty until the player has one.
    const std::string& name() const { return _name; }
    /// Counts as a rename even when the text stays the same.
    void setName(std::string name);
    int countChangeName() const { return _countChangeName; }

    Signal onNameChanged;

private:
    std::string _name;
    int _countChangeName = 0;
};

/// The switches as they stood at login.
class PlayerSettingsData {
public:
    void load(const DataProxy& settings);

    bool musicEnabled() const { return _musicEnabled; }
    bool soundEnabled() const { return _soundEnabled; }

private:
    bool _musicEnabled = false;
    bool _soundEnabled = false;
};

} // namespace mq::game
