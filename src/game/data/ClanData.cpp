/*
 * Builds a clan from server data and keeps its member and message lists current as single entries
 * come and go. load() takes the members first, then their ranks, then the messages. The lookups
 * hand out the shared record itself, so a change made through it shows in the clan. Loading and
 * adding messages are announced through onMessagesChanged, while member changes send nothing here.
 */
#include "game/data/ClanData.h"

#include "game/data/Records.h"
#include "platform/core/Numbers.h"

#include <algorithm>

namespace mq::game {

namespace {

// Scans in order, so with duplicate keys the earliest record wins. Each record is dereferenced, so
// the lists must hold no null.
template <class Record, class Field, class Key>
Ref<Record> firstWith(const std::vector<Ref<Record>>& records, Field Record::* field, const Key& key)
{
    const auto found =
        std::ranges::find_if(records, [&](const Ref<Record>& record) { return (*record).*field == key; });
    return found == records.end() ? nullptr : *found;
}

std::string textOf(const Value& value)
{
    return value.hasValue() ? value.toString() : "";
}

} // namespace

void ClanMember::load(const DataProxy& source)
{
    const Value& record = source.value();
    // A bare pair such as [17, "p5"] gives uid 17 and pid "p5".
    uid = trunc64((record.isArray() ? record[0] : record["uid"]).toNumber());
    pid = textOf(record.isArray() ? record[1] : record["pid"]);
    countDonation = record["countDonation"].toInt();
    level = record["level"].toInt();
    name = textOf(record["name"]);
    rate = record["rate"].toInt();
}

void ClanData::load(const DataProxy& source)
{
    title = source.getString("title");
    description = source.getString("description", true);
    id = source.getInt("id");
    membersCount = source.getInt("membersCount");
    rate = source.getInt("rate", true);
    owner = source.getInt("owner", true, -1);
    isPrivate = source.getBool("private", true);
    clanIcon = source.getInt("icon", true);
    region = source.getInt("region", true);
    trophies = source.getInt("trophies", true);
    donation = source.getInt("donation", true);

    members = loadSharedRecords<ClanMember>(source.getList("members", true));
    // Ranks come apart from the members, as (uid, rank) pairs, so the members must be in place by
    // now. A pair whose uid is no member is passed over.
    for (const DataProxy& pair : source.getList("ranks", true))
        if (const Ref<ClanMember> member = uidToMember(trunc64(pair.getNumber("0"))))
            member->rank = pair.getInt("1");

    messages = loadSharedRecords<ClanMessage>(source.getList("messages", true));
    std::erase_if(messages, [](const Ref<ClanMessage>& message) { return message->isBugged; });
    // Sent last, so listeners find the ranks set and the malformed messages gone.
    onMessagesChanged.send();
}

Ref<ClanMember> ClanData::uidToMember(Uid uid) const
{
    return firstWith(members, &ClanMember::uid, uid);
}

Ref<ClanMember> ClanData::pidToMember(std::string_view pid) const
{
    return firstWith(members, &ClanMember::pid, pid);
}

Ref<ClanMessage> ClanData::messageById(std::string_view messageId) const
{
    return firstWith(messages, &ClanMessage::id, messageId);
}

MemberList ClanData::getMembersWithoutUID(Uid uid) const
{
    MemberList others = members;
    // An unknown uid looks up null, which equals no entry, so the whole list comes back.
    std::erase(others, uidToMember(uid));
    return others;
}

MessageList ClanData::getMessagesByType(std::string_view type) const
{
    MessageList found = messages;
    std::erase_if(found, [type](const Ref<ClanMessage>& message) { return message->type != type; });
    return found;
}

void ClanData::addMember(Ref<ClanMember> member)
{
    members.push_back(std::move(member));
    ++membersCount;
}

bool ClanData::removeMember(Uid uid)
{
    // The count may drop only if an entry really went; membersCount is kept apart from the size of
    // `members`.
    if (std::erase(members, uidToMember(uid)) == 0)
        return false;
    --membersCount;
    return true;
}

void ClanData::addMessage(Ref<ClanMessage> message)
{
    messages.push_back(std::move(message));
    onMessagesChanged.send();
}

void ClanData::removeMessage(std::string_view messageId)
{
    std::erase(messages, messageById(messageId));
}

} // namespace mq::game
