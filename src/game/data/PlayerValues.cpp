/*
 * Loads the small parts of the player's state and derives levels and arenas from them. Experience
 * is spent on levels step by step, and the arena is chosen again whenever the rating changes or a
 * tutorial step is completed. Name changes are announced by signal, which a plain load() does not
 * send.
 */
#include "game/data/PlayerValues.h"

#include "game/data/PlayerTutorialData.h"
#include "game/lib/ArenaLibrary.h"
#include "game/lib/LevelLibrary.h"

namespace mq::game {

void PlayerMoneyData::load(const DataProxy& game)
{
    soft.setValue(game.getInt("currency.currency1"));
    hard.setValue(game.getInt("currency.currency2"));
}

void PlayerLevelData::load(const DataProxy& game)
{
    xp.setValue(game.getInt("xp"));
    level.setValue(game.getInt("level"));
}

void PlayerLevelData::addXP(int amount)
{
    xp.add(amount);
    const std::vector<int>& thresholds = LevelLibrary::instance()->levels();
    for (;;) {
        // thresholds[next] is the price of reaching level next from the one before. At level 1
        // with 250 experience and prices of 100 for level 2 and 200 for level 3, the player
        // reaches level 2 and keeps 150.
        const std::size_t next = static_cast<std::size_t>(level.intValue()) + 1;
        if (next >= thresholds.size() || xp.value() < thresholds[next])
            return;
        xp.add(-thresholds[next]);
        level.add(1);
    }
}

void PlayerRateData::load(const DataProxy& game)
{
    rate.setValue(game.getInt("rate"));
    rate.onChange.addHandlerIfNotExists({this, &PlayerRateData::findArena});
    _tutorial.onNextTutorialStepComplete.addHandlerIfNotExists({this, &PlayerRateData::findArena});
    // Called directly because on the first load the rating was set before the handler was
    // attached.
    findArena();
}

Ref<ArenaLibItem> PlayerRateData::getCurrentUsualArena() const
{
    // During the tutorial _arena is the training arena, so the usual one is worked out from the
    // rating instead.
    return _arena && _arena->type == ArenaLibrary::NORMAL_TYPE ? _arena : highestArenaReached();
}

void PlayerRateData::findArena()
{
    _arena = _tutorial.nextStep() > 0 ? ArenaLibrary::instance()->getTrainingArena() : highestArenaReached();
}

Ref<ArenaLibItem> PlayerRateData::highestArenaReached() const
{
    const ArenaLibrary::List& arenas = ArenaLibrary::instance()->usualLlist();
    Ref<ArenaLibItem> highest;
    // Among the arenas whose rate is reached, the highest id wins, whatever the list order. A
    // rating below them all gives the first in the list, and only an empty list gives null.
    for (const Ref<ArenaLibItem>& arena : arenas)
        if (arena->rate <= rate.value() && (!highest || arena->id > highest->id))
            highest = arena;
    return highest || arenas.empty() ? highest : arenas.front();
}

void PlayerNameData::load(const DataProxy& game)
{
    _name = game.getString("name");
    _countChangeName = game.getInt("settings.nameChangedTimes");
}

void PlayerNameData::resync(const DataProxy& game)
{
    // The old name is kept for the comparison, so a reconnect with the same name stays silent.
    const std::string before = std::exchange(_name, game.getString("name"));
    _countChangeName = game.getInt("settings.nameChangedTimes");
    if (_name != before)
        onNameChanged.send();
}

void PlayerNameData::setName(std::string name)
{
    _name = std::move(name);
    ++_countChangeName;
    onNameChanged.send();
}

void PlayerSettingsData::load(const DataProxy& settings)
{
    _musicEnabled = settings.getBool("music");
    _soundEnabled = settings.getBool("sound");
}

} // namespace mq::game
