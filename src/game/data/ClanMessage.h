#pragma once

#include "game/data/ShortReplay.h"

#include <map>

namespace mq::game {

/// One message of the clan's chat, or one piece of clan mail.
struct ClanMessage {
    static constexpr const char* TYPE_BATTLE = "battle";
    static constexpr const char* TYPE_CARD = "card";
    static constexpr const char* TYPE_REPLAY = "replay";
    static constexpr const char* TYPE_SYSTEM = "system";
    static constexpr const char* TYPE_TEXT = "text";
    static constexpr const char* TYPE_JOIN = "join";
    /// Clan mail, which the journal shows instead of the chat.
    static constexpr const char* TYPE_CLAN_DELIVERY = "inbox";

    enum SystemType { SYSTEM_JOIN_TYPE, SYSTEM_LEAVE_TYPE, SYSTEM_INCREASE_TYPE, SYSTEM_DECREASE_TYPE };
    enum ReplayType { REPLAY_UNKNOWN_TYPE, REPLAY_CLAN_TYPE, REPLAY_RATING_TYPE, REPLAY_TV_TYPE };

    /// Does not throw: a malformed record is logged and sets `isBugged`.
    void load(const DataProxy& source);
    int totalGiftedCards() const;
    int giftedBy(Uid giver) const;

    std::string id;
    std::string type;
    /// The author.
    Uid uid = 0;
    std::string pid;
    std::string name;
    int rate = 0;
    int ownerRank = 0;
    /// Server time in milliseconds.
    double creation = 0;
    std::optional<std::string> text;
    /// The title of clan mail.
    std::string header;

    /// A card request: the card, how many copies it can receive, and who gave how many.
    int cardId = -1;
    int incoming = 0;
    std::map<Uid, int> giftsByUid;

    /// A notice: its kind, whom it is about (uid 0 is the author), and that player's new rank.
    int systemType = SYSTEM_JOIN_TYPE;
    std::string ownName;
    Uid ownUid = 0;
    int rank = 0;

    /// A battle offer that somebody has taken.
    bool battleStarted = false;

    /// A shared replay.
    std::string replayId;
    int replayType = REPLAY_UNKNOWN_TYPE;
    int views = 0;
    std::vector<ReplayPlayerInfo> playersForReplay;

    /// Its details have changed since its view last read them.
    bool messageChanged = false;
    bool isBugged = false;

private:
    void read(const DataProxy& source);
};

using MessageList = std::vector<Ref<ClanMessage>>;

} // namespace mq::game
