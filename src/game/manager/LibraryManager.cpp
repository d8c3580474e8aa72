/*
 * Splits a wanted list of libraries into one request for the server and one for the local source,
 * by merge type, and joins the answers. A Load, shared by the callbacks of both requests, holds
 * the answers and counts those still due. The last answer to arrive, from whichever side, triggers
 * the merge, the loading and then the caller's callback.
 */
#include "game/manager/LibraryManager.h"

#include "app/AppSYS.h"
#include "sapi/IBaseSAPI.h"

namespace mq::game {

struct LibraryManager::Load {
    Ref<BaseLibraryList> libraryList;
    Handler<> callback;
    int outstanding = 0;
    Value remote;
    Value local;
};

LibraryManager::LibraryManager(Ref<ILibrarySource> localSource, LibMergeParams params)
    : mergeParams(std::move(params)), _localSource(std::move(localSource))
{
}

void LibraryManager::loadStaticLibs(Ref<BaseLibraryList> libraryList, const Handler<>& callback)
{
    Value remoteFilter = Value::object();
    Value localFilter = Value::object();
    for (const auto& wanted : libraryList->getFilterForMainRequest().members()) {
        // A key of either mixed type passes both tests and is asked of both sides.
        const auto type = mergeParams.getMergeType(wanted.key);
        if (type != LibMergeParams::LOCAL_ONLY)
            remoteFilter.set(wanted.key, Value::object());
        if (type != LibMergeParams::REMOTE_ONLY)
            localFilter.set(wanted.key, Value::object());
    }

    const bool asksServer = remoteFilter.size() > 0;
    const bool asksLocalSource = localFilter.size() > 0;
    // The count is complete before the first request goes out: with both sides asked it starts at
    // 2, so an answer that came at once would leave 1 and not finish the load early.
    const auto load = create<Load>(Load{std::move(libraryList), callback, asksServer + asksLocalSource});
    if (asksServer) {
        AppSYS::sapi->pushRequest(sapi::SAPIRequest("lib", {}, remoteFilter), receiveInto(load, &Load::remote),
                                  sapi::SAPIOptions{.logContentIsReportable = false, .resendAfterReconnect = true});
    }
    if (asksLocalSource)
        _localSource->pushRequest(sapi::SAPIRequest("lib", {}, localFilter), receiveInto(load, &Load::local));
}

sapi::SAPICallback LibraryManager::receiveInto(const Ref<Load>& load, Value Load::* answer)
{
    const auto receive = [this, load, answer](const sapi::SAPIResult& result) {
        (*load).*answer = result.data.value();
        if (--load->outstanding > 0)
            return;
        // A side that was not asked has left its value unset here, and the merge then works from
        // the other.
        load->libraryList->load(DataProxy(mergeParams.merge(load->remote, load->local)));
        load->callback();
    };
    return {this, receive};
}

} // namespace mq::game
