#pragma once

#include "platform/core/Ref.h"

#include <string>

/// What navigation tells a screen just before it switches to it. Each screen implements its own interface, so the main
/// mode needs to include none of them.
namespace mq::game {

struct ArenaLibItem;
struct BaseDropItem;
class CardData;
struct ChestLibItem;
class ClanData;
struct DefaultChest;
class MarketCardData;

class IScreenInput {
public:
    virtual ~IScreenInput() = default;
};

struct IArenaScreen : IScreenInput {
    /// The ladder animates the move between these arena ids; -1 for no animation.
    virtual void setAnimationArenas(int fromArenaId, int toArenaId) = 0;
};

struct IArenaDropInfoScreen : IScreenInput {
    /// None keeps the arena shown last.
    virtual void loadArena(const Ref<ArenaLibItem>& arena) = 0;
};

struct ICardBuyScreen : IScreenInput {
    virtual void loadCard(const Ref<MarketCardData>& card) = 0;
};

struct ICardInfoScreen : IScreenInput {
    /// With `defaultInfo` only the description shows, without the upgrade and use buttons.
    virtual void setCard(const Ref<CardData>& card, bool defaultInfo) = 0;
};

struct ICardsScreen : IScreenInput {
    /// Opens with that card ready to be put into the deck.
    virtual void setShowUseCard(const Ref<CardData>& card) = 0;
};

struct IChestInfoScreen : IScreenInput {
    /// Exactly one of the three is given.
    virtual void loadChest(const Ref<ChestLibItem>& marketChest, const Ref<DefaultChest>& slotChest,
                           const Ref<ChestLibItem>& arenaChest) = 0;
};

struct IChooseClanLeaderScreen : IScreenInput {
    virtual void setClan(const Ref<ClanData>& clan) = 0;
};

struct IClanScreen : IScreenInput {
    virtual void setGoToSettings(bool showSettings) = 0;
};

struct IClanInfoScreen : IScreenInput {
    virtual void setClanId(int clanId) = 0;
};

struct IDropScreen : IScreenInput {
    /// Without a drop, the server's answer is still to come.
    virtual void setChest(int chestLibId, const Ref<BaseDropItem>& drop) = 0;
};

struct IMarketScreen : IScreenInput {
    virtual void setScroll(bool value) = 0;
    /// Called right after the switch has been asked for.
    virtual void showBuyGold() = 0;
};

struct IPlayerScreen : IScreenInput {
    virtual void setPid(const std::string& pid) = 0;
};

} // namespace mq::game
