#pragma once

#include "game/data/CardData.h"
#include "game/data/ClanData.h"
#include "game/model/drop/IAccount.h"
#include "util/calls/IDelayedCallManager.h"

#include <optional>
#include <string>

namespace mq::sapi {
struct SAPIResult;
}

namespace mq::game {

struct BaseDropItem;
struct BasePromiseItem;
struct ChestLibItem;
struct DefaultChest;
class MarketCardData;
struct MarketLibItem;
class Player;
struct ReplayData;
struct UserData;

/// Carries out the player's actions: each is one request, and a change of the model when it is sent or answered.
///
/// Actions that move money, cards, chests or membership are guarded: while one of them is under way, the others return
/// without doing anything. A precondition that does not hold throws, so screens ask before they offer an action.
class PlayerController : public Object, private IAccount {
public:
    static constexpr int MAX_FREE_CHESTS = 2;

    explicit PlayerController(Player& player) : _player(player) {}

    /// Subscribes to the model and the server, and starts polling the replay TV.
    void load();
    /// A guarded action waits for its answer; `onActionEnded` follows when it no longer does.
    bool isActionUnderWay() const { return _actionInProgress; }

    // Rewards and prices. `card` is the one whose copies a price asks for.
    bool isAffordable(const Ref<BasePriceItem>& price, const Ref<CardData>& card = {}) const;
    void applyPrice(const Ref<BasePriceItem>& price, const Ref<CardData>& card = {});
    void applyPromise(const Ref<BasePromiseItem>& promise);
    void applyDrop(const Ref<BaseDropItem>& drop);

    // Decks, cards and the market.
    void switchDeck(int index);
    void swapCard(const Ref<CardData>& data, int index);
    void copyDeck(const CardList& cards, int index);
    void buyCard(const Ref<MarketCardData>& card, int count);
    /// False when nothing was sent, because another action is under way.
    bool upgradeCard(const Ref<CardData>& card, const Handler<>& onSuccess = {});
    void marketGoldBuy(const Ref<MarketLibItem>& marketItem);
    /// A developer's grant.
    void hack(int id, const Handler<>& callback = {});
    void requestAchievementDrop(int id, const Handler<>& callback = {});
    /// `onDropped` runs instead of `callback` when the request fails and the game goes on.
    void refreshAchievementData(const Handler<>& callback = {}, const Handler<>& onDropped = {});

    // Chests. The kinds are those of the player's usual arena.
    Ref<ChestLibItem> freeChest() const;
    Ref<ChestLibItem> kingChest() const;
    bool canOpenFreeChest() const;
    int getNumFreeChestsAvailable() const;
    bool isKingChestAvailable() const;
    bool canOpenKingChest() const;
    bool canOpenDefaultChest(int index) const;
    /// Some slot chest is unlocking right now.
    bool defaultChestIsOpened() const;
    /// The smallest first.
    std::vector<Ref<ChestLibItem>> getAvailableMarketChests() const;
    void onChestDroppped(int id, int index);
    void addStars(int count);

    void buyChest(const Ref<ChestLibItem>& chest);
    void openFreeChest();
    void openKingChest();
    void startDefaultChest(const Ref<DefaultChest>& chest);
    void openDefaultChest(Ref<DefaultChest> chest);
    void forceOpen(Ref<DefaultChest> chest);
    /// After a reconnect, with the "lastDrop" of its answer: when that is the opening or gold pack whose answer the
    /// connection lost, shows its reward, which the server's state has already credited. Either way, the lost answer
    /// is then forgotten, so a reward is shown once.
    void takeUpLastDrop(const Value& lastDrop);

    // The clan. Callbacks run on success only, unless they say otherwise. The server keeps no regions: it is sent 0.
    using ClanList = std::vector<Ref<ClanData>>;
    void createClan(const std::string& title, const std::string& description, int trophies, int regionID,
                    int clanIconID, bool privateType, const Handler<>& callback = {});
    void loadPlayerClanInfo(const Handler<>& callback = {});
    /// A clan that the server does not know comes back as one whose id is 0.
    void getClanData(int clanID, const Handler<const Ref<ClanData>&>& callback = {}, const Handler<>& onDropped = {});
    void searchClan(const std::string& name, int minRate, int minMembers, int maxMembers, int regionID,
                    bool onlyCanJoin, const Handler<const ClanList&>& callback);
    void simpleSearchClan(const std::string& name, const Handler<const ClanList&>& callback);
    void changeClanSettings(const std::string& description, int trophies, int regionID, int clanIconID,
                            bool privateType, const Handler<>& callback = {});
    /// The membership itself arrives as a pushed event.
    void joinClan(bool isPrivate, int id, const std::string& message = {}, const Handler<>& callback = {});
    /// Without a uid the player leaves.
    void kick(std::optional<Uid> uid = {}, const Handler<>& callback = {});
    void promote(Uid uid, int deltaRank = 1, const Handler<>& callback = {});
    void demote(Uid uid, const Handler<>& callback = {}) { promote(uid, -1, callback); }
    bool canKick(Uid uid) const;
    bool canPromote(Uid uid) const { return canChangeRank(uid, 1); }
    bool canDemote(Uid uid) const { return canChangeRank(uid, -1); }
    void clanJoinAccept(const std::string& pid);
    void clanJoinReject(const Ref<ClanMessage>& message);
    /// Calls back with (true, reward) or (false, none), but not at all when the gift fills the request.
    void sendCard(const std::string& messageID, int cardID, const Handler<bool, const Ref<BaseDropItem>&>& callback);
    void cancelClanBattle(const std::string& messageID);

    // The chat. Nothing is sent without a clan.
    /// Takes (true, message id) or (false, "").
    using MessageCallback = Handler<bool, const std::string&>;
    void requestCard(int id);
    void sendUsualMessage(const std::string& text = {});
    void sendReplayMessage(const std::string& replayId, int replayType, const Value& players,
                           const std::string& messageText);
    void sendBattleMessage(const std::string& text, int arenaId, const MessageCallback& callback = {});
    void sendClanDeliveryMessage(const std::string& header, const std::string& text);

    // Profiles, replays and settings.
    /// `onDropped` runs when the server API gives up on the request.
    void getUserData(const std::optional<std::string>& pid, const Handler<const Ref<UserData>&>& callback,
                     const Handler<>& onDropped = {});
    void setAppRate(double timer, int stars = 0);
    /// `onDropped` runs instead of `callback` when the request fails and the game goes on.
    void getPlayerReplayData(const Handler<const ReplayList&>& callback, const Handler<>& onDropped = {});
    /// `messageId` names the chat message that shared the replay.
    void getFullReplayInfo(const std::string& replayID, const Handler<const Ref<ReplayData>&>& callback,
                           const std::string& messageId = {});
    void startGetReplayes();
    void stopGetReplayes();
    void startReplayShareBlock();
    /// Sharing is blocked while this server time lies ahead; NaN until the first share.
    double unlockReplayTime() const { return _unlockShareReplayTime; }
    void generateAttachKey(const Handler<const std::string&>& callback);
    /// Calls back with (true, 0), (false, 0) for an unknown code, or (false, 1) for too many devices.
    void sendAttachKey(const std::string& key, const Handler<bool, int>& callback);
    void setName(const std::string& name, const Handler<>& callback = {});

    /// The last battle raised the rating; the main screen clears it when it asks for a review.
    bool afterWonBattle = false;

    /// Carries the chest's library id, before the request leaves.
    SignalMax<int> onChestDropRequested;
    Signal onChestDropCanceled;
    /// After the drop has been applied.
    SignalAny<const Ref<BaseDropItem>&> onChestDropReceived;
    /// A chest whose answer was lost, and its drop as the server granted and credited it.
    SignalAny<int, const Ref<BaseDropItem>&> onLostChestDropFound;
    Signal onMessageListChange;
    Signal onShareRepeatBlockChange;
    Signal onDeckCopySuccess;
    Signal onCardsChange;
    Signal onFreeChestOpened;
    Signal onActionEnded;
    /// The screens send these two to each other.
    Signal1<bool> onAppRateWindow;
    Signal canRequest;

private:
    class Hold;
    using Result = sapi::SAPIResult;

    double currency(int currencyId) const override;
    void addCurrency(int currencyId, double amount) override;
    int cardCopies(int cardId) const override;
    void addCardCopies(int cardId, int count) override;
    void addXP(int amount) override;

    /// None while another guarded action is under way.
    Ref<Hold> beginAction();
    Ref<Hold> holdBusyFlag();
    static Ref<Hold> blockInput(const std::string& reason);

    /// `onAnswer` takes the result; `action` is released after it. `onDropped` runs instead when the call fails and
    /// the server API's error path takes it, or a halted queue drops it unsent.
    template <class F>
    void sendGuarded(const Ref<Hold>& action, const char* method, Value params, F onAnswer,
                     const Handler<>& onDropped = {});

    /// What a purchase has taken from the purse, so that a refusal can give exactly that back.
    struct Charge {
        double gold = 0;
        double crystals = 0;
    };
    Charge charge(const Ref<BasePriceItem>& price);
    void giveBack(const Charge& charge);

    void refreshMarket();
    Ref<ChestLibItem> arenaChest(std::string_view type) const;
    void receiveChestDrop(const Result& result);
    /// A guarded opening of the chest of that library id whose failure, left to the server API, also cancels the
    /// reveal that waits for it, after `onRefused`.
    void sendChestOpening(const Ref<Hold>& action, int chestId, const char* method, Value params,
                          const Handler<const Result&>& onAnswer, const Handler<>& onRefused = {});

    /// An opening or a gold pack whose answer never came: the server may have granted it all the same.
    struct UnansweredDrop {
        std::string ticket;
        int chestId = 0;
        Ref<MarketLibItem> pack;
    };
    /// Names a request that grants a reward, so that the reconnect can tell whether the server granted it.
    std::string newTicket();

    bool canChangeRank(Uid uid, int change) const;
    void sendClanSearch(Value params, const Handler<const ClanList&>& callback);
    void sendClanMessage(Value params, const MessageCallback& callback = {});
    void applyGift(const Ref<ClanMessage>& request, int cardID, const Ref<BaseDropItem>& drop);
    void dropFromChat(const std::string& messageID);
    void watchShareBlock();

    Player& _player;
    bool _actionInProgress = false;
    double _unlockShareReplayTime = NaN;
    DelayedCallHandle _replayesTween = 0;
    /// Only the answer to the latest start may schedule the next poll.
    int _pollNumber = 0;
    int _ticketCount = 0;
    std::optional<UnansweredDrop> _unansweredDrop;
};

} // namespace mq::game
