#pragma once

#include "util/Supplier.h"

#include <string>

namespace mq {
class DataProxy;
class IAsyncProcess;
namespace vec {
class Sprite;
}
} // namespace mq

namespace mq::app {

/// The game module, as the application frame sees it.
class IBaseGame {
public:
    virtual ~IBaseGame() = default;

    /// Called as soon as the module exists, and on every resize once the game has started.
    virtual void setLayout(int x, int y, int width, int height) = 0;
    /// The work to be done behind the preload screen, given the login answer.
    virtual Ref<IAsyncProcess> getInitProcess(const DataProxy& authData) = 0;
    /// Takes the preload screen's place.
    virtual Ref<vec::Sprite> getView() = 0;
    virtual void start() = 0;
    virtual void processDebugCommand(const std::string& command) = 0;
};

/// The game lies above the frame, so the program hands the frame a way to make it.
using GameFactory = Supplier<Ref<IBaseGame>>;

} // namespace mq::app
