#pragma once

#include "app/locale/MacroValue.h"
#include "game/data/BattleAdHocData.h"
#include "game/data/Contact.h"
#include "game/data/PlayerAchiData.h"
#include "game/data/PlayerCardsData.h"
#include "game/data/PlayerChestData.h"
#include "game/data/PlayerClanData.h"
#include "game/data/PlayerController.h"
#include "game/data/PlayerMarketData.h"
#include "game/data/PlayerPVEData.h"
#include "game/data/PlayerTutorialData.h"
#include "game/data/PlayerValues.h"
#include "game/data/ReplaysTVData.h"
#include "game/lib/LibraryLinks.h"
#include "game/linkedData/ILinkedData.h"

namespace mq::game {

/// The local player's whole state. Screens read it and follow its signals; they change it only through `controller`.
class Player final : public Object, public ILinkedData, public ICardCollection, public app::IMacroSolver {
public:
    /// The last one made by create(); none before.
    static const Ref<Player>& instance() { return _instance; }

    /// Takes the `user` branch of the login answer. The libraries must be loaded.
    void loadFromSAPI(const DataProxy& user);
    void postLoad(const LinkCallback& callback) override;
    /// Takes up the server's `game` record, of the login's form, after a reconnect: purse, level, rating, cards,
    /// decks, chests and offers become the server's, as if every answer lost with the connection had come. The clan
    /// is asked for again.
    void resync(const DataProxy& game);

    bool cardsLoaded() const override { return _cardsLoaded; }
    Ref<CardData> cardByLibID(int cardId) const override { return cards.getCardByID(cardId); }
    app::MacroValue solveMacroName(std::string_view name) const override;

    /// There are enough copies, and the gold too.
    bool canUpgrade(const CardData& card) const
    {
        return card.isReadyForUpgrade() && card.upgradePriceGoldValue() <= money.soft.value();
    }

    const std::string& name() const { return nameData.name(); }
    const std::string& pid() const { return contact.pid(); }
    Uid uid() const { return contact.uid(); }
    bool isAdmin() const { return contact.isAdmin(); }

    PlayerContact contact;
    PlayerCardsData cards;
    PlayerMarketData market;
    PlayerMoneyData money;
    PlayerLevelData level;
    PlayerTutorialData tutorial;
    PlayerRateData rate{tutorial};
    PlayerController controller{*this};
    PlayerChestData chests{controller};
    PlayerClanData clan{*this};
    PlayerAchiData achievements;
    ReplaysTVData replaysTV;
    BattleAdHocData battleAdHocData;
    PlayerNameData nameData;
    PlayerPVEData pveData;
    PlayerSettingsData settingsData;
    /// Every replay fetched in this run.
    std::map<std::string, Ref<ReplayData>> fullReplayById;

private:
    void init() override;

    static inline Ref<Player> _instance;

    bool _cardsLoaded = false;
};

} // namespace mq::game
