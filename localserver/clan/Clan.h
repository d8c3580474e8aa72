#pragma once

#include "platform/core/Value.h"

#include <map>

namespace mq::server {

/// A clan's own facts. Its members are the accounts that name it, and its chat is kept apart.
struct Clan {
    static constexpr int MEMBER = 0;
    static constexpr int ELDER = 1;
    static constexpr int LEADER = 2;
    static constexpr int FOUNDER = 3;
    static constexpr std::size_t MAX_MEMBERS = 50;

    static Clan fromRecord(const Value& record);
    Value toRecord() const;
    /// What a leader can change.
    Value settingsRecord() const;

    int id = 0;
    std::string title;
    std::string description;
    int icon = 0;
    bool isPrivate = false;
    /// The rating that a newcomer needs.
    int trophies = 0;
    /// Half the sum of the members' ratings, as they were last told.
    int rate = 0;
    /// The cards given here, by the giver's uid.
    std::map<int, int> donations;
};

} // namespace mq::server
