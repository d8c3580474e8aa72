/*
 * Works out whether an arena still bars the player from a card, asking the battle arenas first and
 * the PVE arenas only if none of those unlocks it.
 */
#include "game/screens/cards/ui/CardLock.h"

#include "app/AppSYS.h"
#include "app/locale/ILocale.h"
#include "game/data/Player.h"
#include "game/lib/ArenaLibrary.h"
#include "game/lib/PVEArenaLibrary.h"

#include <algorithm>

namespace mq::game {

std::optional<CardLock> CardLock::of(int cardId)
{
    const Player& player = *Player::instance();
    const app::ILocale& locale = *AppSYS::locale;

    if (const auto arena = ArenaLibrary::instance()->getCardOpenedArena(cardId)) {
        const auto reached = ArenaLibrary::instance()->getCurrentArenasForBattle(player.rate.rate.value());
        if (std::find(reached.begin(), reached.end(), arena) != reached.end())
            return {};
        return CardLock{arena->altTitle,
                        locale.text("screens.Cards.card.notOpenMessage", {{"arena", arena->altTitle}})};
    }

    const std::string challenge = locale.text("screens.Cards.card.challenge");
    const auto arena = PVEArenaLibrary::instance()->getCardOpenedArena(cardId);
    // No arena of either kind unlocks the card, so only the general challenge text is given and
    // message stays empty.
    if (!arena)
        return CardLock{.place = challenge};
    const auto current = PVEArenaLibrary::instance()->getItem(player.pveData.arenaID());
    // Order decides: with the player at order 5, a card of order 3 is open; at order 2, or with no
    // current arena, it is locked.
    if (current && current->order >= arena->order)
        return {};
    return CardLock{challenge + std::to_string(arena->order),
                    locale.text("screens.Cards.card.notOpenPVEMessage", {{"order", arena->order}})};
}

} // namespace mq::game
