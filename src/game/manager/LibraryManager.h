#pragma once

#include "game/lib/LibraryList.h"
#include "game/manager/ILibrarySource.h"
#include "game/manager/LibMergeParams.h"

namespace mq::game {

/// Fetches a list of libraries from the server, the local source or both, and loads it.
class LibraryManager final : public Object {
public:
    explicit LibraryManager(Ref<ILibrarySource> localSource, LibMergeParams params = {});

    /// Calls back once, when every source that was asked has answered and the libraries are loaded.
    void loadStaticLibs(Ref<BaseLibraryList> libraryList, const Handler<>& callback);

    LibMergeParams mergeParams;

private:
    struct Load;

    sapi::SAPICallback receiveInto(const Ref<Load>& load, Value Load::* answer);

    Ref<ILibrarySource> _localSource;
};

} // namespace mq::game
