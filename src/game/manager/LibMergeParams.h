#pragma once

#include "platform/core/Value.h"
#include <map>

namespace mq::game {

/// Says for each library whether it comes from the server, from the local source or from both.
struct LibMergeParams {
    enum MergeType {
        REMOTE_ONLY = 0,
        /// Both; the server's values win.
        ADD_LOCAL_TO_REMOTE = 1,
        /// Both; the local values win.
        ADD_REMOTE_TO_LOCAL = 2,
        LOCAL_ONLY = 10,
    };

    MergeType getMergeType(const std::string& key) const;
    /// One answer out of the two. Libraries merge one level deep: a member, or an array's item, is taken whole.
    Value merge(const Value& remote, const Value& local) const;

    MergeType defaultMergeType = REMOTE_ONLY;
    std::map<std::string, MergeType> mergeTypeByLib;
};

} // namespace mq::game
