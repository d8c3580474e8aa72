#pragma once

#include "app/IBaseGame.h"

namespace mq::app {

/// What the frame needs for a game that is compiled into the program.
struct LocalBaseAppHelper {
    /// The base path of the libraries that are read locally.
    static inline std::string localServerUrl = "localServer/";

    /// Both handlers are called before this returns.
    static void createGame(const GameFactory& factory, const Handler<const Ref<IBaseGame>&>& callback,
                           const Handler<double>& progressCallback = {});
    /// From now on, a content address that begins with "local:" lies below `localServerUrl`.
    static void addLocalURLBuilderItem();
};

} // namespace mq::app
