#pragma once

#include "platform/core/Handler.h"
#include "util/DataProxy.h"

namespace mq {
class SerialProcess;
}

namespace mq::game {

class BaseLibraryList;

/// The first steps of the game's start-up, and what the game module asks of a manager.
class BaseGameManager : public Object {
public:
    virtual Ref<SerialProcess> getInitProcess(const DataProxy& authData);
    /// Called when the start-up has ended.
    virtual void start() = 0;
    virtual void resizeView(int width, int height) = 0;

protected:
    virtual void registerConsoleCommands() {}
    virtual void loadStaticLibs(const Handler<>& done) = 0;

    /// The subclass sets it before the start-up runs.
    Ref<BaseLibraryList> _libraryList;
    /// The login answer.
    DataProxy _authData;
};

} // namespace mq::game
