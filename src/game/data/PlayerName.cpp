/*
 * Builds the names shown for players, falling back to the localized default name when none has
 * been chosen.
 */
#include "game/data/PlayerName.h"

#include "app/AppSYS.h"
#include "app/locale/ILocale.h"
#include "game/data/Player.h"

namespace mq::game {

std::string nameOrDefault(std::string_view name, std::optional<Uid> number)
{
    if (!name.empty())
        return std::string(name);
    const std::string defaultName = AppSYS::locale->text("defaultName");
    // With the number 7 this gives the default name, a space and 7.
    return number ? defaultName + " " + std::to_string(*number) : defaultName;
}

std::string ownShownName()
{
    const Player& player = *Player::instance();
    return nameOrDefault(player.name(), player.uid());
}

std::string nameForSkippedTutorial()
{
    const Player& player = *Player::instance();
    // A player named Ann with the id 42 becomes Ann#42.
    return player.name().empty() ? ownShownName() : player.name() + "#" + player.pid();
}

} // namespace mq::game
