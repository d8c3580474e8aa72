#pragma once

#include "game/model/drop/IAccount.h"
#include "platform/core/Value.h"

#include <map>
#include <optional>

namespace mq::server {

class Content;

/// Everything that is kept of one player. Stamps are milliseconds of server time.
class Account final : public game::IAccount {
public:
    struct Card {
        int count = 0;
        int level = 1;
    };
    /// Card ids by slot; 0 is an empty slot.
    using Deck = std::vector<int>;
    struct SlotChest {
        int id = 0;
        /// When its unlocking began.
        std::optional<double> stamp;
    };
    struct Offer {
        int cardId = 0;
        int bought = 0;
    };
    struct Market {
        std::vector<Offer> offers;
        double date = 0;
        double viewStamp = 0;
    };
    struct Progress {
        int count = 0;
        /// The levels whose reward was claimed.
        int dropped = 0;
    };
    struct Pve {
        int arena = 1;
        int level = 0;
        int bot = 0;
        bool isCompleted = false;
        int energy = 0;
        /// Since when the next point of energy has been recovering.
        double energyStamp = 0;
        /// The market offer of the next refill, and when it falls back to the cheapest.
        int energyScale = 0;
        double energyScaleEnd = 0;
    };
    /// The player's side of a clan membership; `id` is 0 without one.
    struct Clan {
        int id = 0;
        std::string title;
        int icon = 0;
        int rank = 0;
        double cardStamp = 0;
        double cardDonation = 0;
        int countDonation = 0;
    };
    struct Statistics {
        int win = 0;
        int win3 = 0;
        int rateMax = 0;
        int lastRateDiff = 0;
        int donateTotal = 0;
        int pveWin = 0;
        int pveBoss = 0;
        /// How often each card was played.
        std::map<int, int> plays;
    };

    static Account forNewPlayer(const Content& content, int uid, const std::string& pid);
    static Account fromRecord(const Content& content, const Value& record);
    /// The stored form: the `game` branch of the login answer, and under "server" what the client is not told.
    Value toRecord() const;

    /// The ladder arena of the rating.
    int arenaId() const;
    /// The cards that can be found in that ladder arena.
    std::vector<int> findableCards(int arenaId) const;
    /// The current deck without its empty slots.
    std::vector<int> deckCards() const;
    /// The current deck as profiles and replays list it.
    Value deckRecord() const;
    Value marketRecord() const;
    Value achievementsRecord() const;
    Value pveRecord() const;
    /// The id, title and icon of the clan, and the player's rank there.
    Value clanRecord() const;

    /// Puts a chest into the first free slot and gives its id and index; false when all slots are taken.
    Value awardChest(int chestId);
    /// The rating never falls below 0.
    void addRate(int amount);

    double currency(int currencyId) const override;
    void addCurrency(int currencyId, double amount) override;
    int cardCopies(int cardId) const override;
    void addCardCopies(int cardId, int count) override;
    void addXP(int amount) override;

    int uid = 0;
    /// The id of the device that logged in last. The client knows its player by it, in battles too.
    std::string pid;
    std::vector<std::string> devices;
    /// One of the players that the server plays itself.
    bool isSimulated = false;
    int sessionCount = 0;

    std::string name;
    int nameChangedTimes = 0;
    bool music = true;
    bool sound = true;
    double appRateTimer = 0;
    int appRateStars = 0;

    int level = 1;
    int xp = 0;
    int rate = 0;
    double gold = 0;
    double crystals = 0;

    /// By card id.
    std::map<int, Card> cards;
    std::vector<Deck> decks;
    int currentDeck = 0;

    /// By slot.
    std::map<int, SlotChest> chests;
    double freeChestStamp = 0;
    double kingChestStamp = 0;
    int kingChestStars = 0;
    Market market;

    std::vector<int> tutorialSteps;
    /// By action.
    std::map<std::string, Progress> achievements;
    Pve pve;
    Clan clan;
    Statistics statistics;
    /// Replay ids, oldest first.
    std::vector<int> journal;
    std::vector<int> viewedReplays;
    /// The latest chest or gold pack opened, as the reconnect tells it: the "ticket" that the client sent with it,
    /// and the chest's "chest" id and "drop" or the pack's "market" id. Absent after one sent without a ticket.
    Value lastDrop;

private:
    explicit Account(const Content& content) : _content(&content) {}

    void readCollection(const Value& record);
    void readProgress(const Value& record);

    const Content* _content;
};

} // namespace mq::server
