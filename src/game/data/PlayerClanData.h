#pragma once

#include "game/data/ClanData.h"

namespace mq::game {

class Player;

/// What one member gave to the player's last card request.
struct PresentData {
    void load(const DataProxy& source);

    int cards = 0;
    std::string name;
    Uid uid = 0;
};

/// How the player's last card request went while the player was away.
struct PresentedPlayerCardData {
    void load(const DataProxy& source);
    int afterPresentedCount() const;
    int allPresentedCount() const { return beforePresentedCount + afterPresentedCount(); }

    int cardID = 0;
    int max = 0;
    int beforePresentedCount = 0;
    std::vector<PresentData> presentedList;
};

struct RankChange {
    int rank = 0;
    Uid uid = 0;
};

/// The player's membership: the clan itself, the waits and donation counts, and the handling of pushed clan events.
class PlayerClanData : public Object {
public:
    explicit PlayerClanData(Player& player);

    void load(const DataProxy& game, std::string playerPid);
    /// Replaces `clan` with a new object. Takes a clan record, or one that holds it under "data". Throws when the
    /// player is not among the members.
    void loadInfo(const DataProxy& source);
    void clearClan();
    bool hasClan() const { return clanId > 0; }

    /// The controller reports what the server has accepted.
    void cardRequestSend();
    void setCountAdded(int cardId);
    /// The donations counted by the server, from the `game` record, as after a reconnect.
    void resyncDonations(const DataProxy& game);
    void removeMessage(std::string_view id);

    /// Unread clan mail.
    int countNewJournalMessage() const { return _countNewJournalMessage; }
    void setCountNewJournalMessage(int count);

    std::string pid;
    Uid uid = 0;
    int clanId = 0;
    /// None without a clan. Read it anew after a join or a reload.
    Ref<ClanData> clan;
    /// The server time before which no card may be requested.
    double cardStamp = 0;
    int sendInvite = 0;
    /// When the present donation window began, and the weight given in it.
    double cardDonationLastTime = 0;
    int countDonation = 0;
    int membersOnline = 0;
    /// The clan screen shows it once and clears it.
    Ref<PresentedPlayerCardData> presentedPlayerCardData;

    Signal onCardRequestStampBegin;
    Signal onMessageListChange;
    Signal1<const RankChange&> onRankChange;
    Signal1<const Ref<ClanMember>&> onMemberJoin;
    /// Some messages have `messageChanged` set.
    Signal onMessageParamsChange;
    Signal onClanJoined;
    Signal onPlayerLeaveClan;
    Signal1<Uid> onMemberLeaveClan;
    /// Carries whether the badge changed.
    Signal1<bool> onSettingsChanged;
    Signal onClanOnlineChanged;
    Signal onChangeCountDonation;
    Signal onJournalMessagesAdded;
    Signal onJournalMessagesRemove;
    Signal onCountNewJournalMessageChange;
    Signal onClanRateChanged;

private:
    void addListeners() { setListening(true); }
    void removeListeners() { setListening(false); }
    void setListening(bool listening);
    void addEternalListeners();
    void watchDonationWindow();
    void receiveGift(const ClanMessage& request, Uid giver);

    void handleJoin(const Value& event);
    void handleMessage(const Value& event);
    void handleMessageRemove(const Value& event);
    void handleCardGifted(const Value& event);
    void handleUserJoin(const Value& event);
    void handleRankChanged(const Value& event);
    void handleUserLeave(const Value& event);
    void handleSettingsChanged(const Value& event);
    void handleBattleStart(const Value& event);
    void handleUserOnline(const Value& event);
    void handleUserOffline(const Value& event);
    void handleRateUpdate(const Value& event);
    void handleReplayView(const Value& event);
    void handleSocketError();

    Player& _player;
    int _countNewJournalMessage = 0;
};

} // namespace mq::game
