/*
 * Combines the server's libraries with the local ones, each by its merge type. merge() first goes
 * through the server's answer, then fills in from the local one; the helpers settle a library that
 * both may supply.
 */
#include "game/manager/LibMergeParams.h"

namespace mq::game {

namespace {

bool mergesInsideClient(std::string_view key)
{
    return key == "control" || key == "locale" || key == "balance";
}

Value mergeMembers(Value remote, const Value& local, bool localWins)
{
    if (!remote.truthy())
        return local;
    for (const auto& [name, value] : local.members()) {
        // Remote {a: 1} and local {a: 2, b: 3} give {a: 1, b: 3}, or {a: 2, b: 3} when the local
        // side wins.
        if (localWins || !remote[name].hasValue())
            remote.set(name, value);
    }
    for (std::size_t index = 0; index < local.items().size(); ++index) {
        if (localWins || !remote[index].hasValue())
            remote.setItem(index, local[index]);
    }
    return remote;
}

Value mergeLibrary(std::string_view key, const Value& remote, const Value& local, bool localWins)
{
    if (!local.truthy())
        return remote;
    // With only one side present there is nothing to combine, and that side is returned whole,
    // without being narrowed to its "client" member.
    if (remote.truthy() && mergesInsideClient(key))
        return Value::object({{"client", mergeMembers(remote["client"], local["client"], localWins)}});
    return mergeMembers(remote, local, localWins);
}

} // namespace

LibMergeParams::MergeType LibMergeParams::getMergeType(const std::string& key) const
{
    const auto found = mergeTypeByLib.find(key);
    return found == mergeTypeByLib.end() ? defaultMergeType : found->second;
}

Value LibMergeParams::merge(const Value& remote, const Value& local) const
{
    Value result = Value::object();
    for (const auto& [key, library] : remote.members()) {
        const MergeType type = getMergeType(key);
        if (type == REMOTE_ONLY)
            result.set(key, library);
        else if (type != LOCAL_ONLY)
            result.set(key, mergeLibrary(key, library, local[key], type == ADD_REMOTE_TO_LOCAL));
    }
    // Brings in the LOCAL_ONLY libraries, which the first loop skipped even if the server sent
    // them, and those of the mixed types that the server lacks. Libraries already merged have a
    // value and are left alone.
    for (const auto& [key, library] : local.members()) {
        if (getMergeType(key) != REMOTE_ONLY && !result[key].hasValue())
            result.set(key, library);
    }
    return result;
}

} // namespace mq::game
