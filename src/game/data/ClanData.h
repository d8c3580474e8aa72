#pragma once

#include "game/data/ClanMessage.h"
#include "platform/core/Signal.h"

namespace mq::game {

struct ClanMember {
    enum Rank { RANK_MEMBER, RANK_ELDER, RANK_LEADER, RANK_FOUNDER };

    /// Takes a record, or a bare (uid, pid) pair.
    void load(const DataProxy& source);

    std::string pid;
    Uid uid = 0;
    int rank = RANK_MEMBER;
    int countDonation = 0;
    int level = 0;
    std::string name;
    int rate = 0;
};

using MemberList = std::vector<Ref<ClanMember>>;

/// A clan with its members and its chat: the player's own, or one that was looked up.
class ClanData {
public:
    /// Malformed messages are left out.
    void load(const DataProxy& source);

    /// These lookups give none for what the clan does not have.
    Ref<ClanMember> uidToMember(Uid uid) const;
    Ref<ClanMember> pidToMember(std::string_view pid) const;
    Ref<ClanMessage> messageById(std::string_view messageId) const;

    MemberList getMembersWithoutUID(Uid uid) const;
    MessageList getMessagesByType(std::string_view type) const;

    void addMember(Ref<ClanMember> member);
    /// False, and no change, when that is no member.
    bool removeMember(Uid uid);
    void addMessage(Ref<ClanMessage> message);
    /// Sends no signal.
    void removeMessage(std::string_view messageId);

    std::string title;
    std::string description;
    int id = 0;
    int membersCount = 0;
    int rate = 0;
    int owner = -1;
    bool isPrivate = false;
    int clanIcon = 0;
    int region = 0;
    /// The rating needed to join.
    int trophies = 0;
    int donation = 0;
    MemberList members;
    MessageList messages;

    Signal onMessagesChanged;
};

} // namespace mq::game
