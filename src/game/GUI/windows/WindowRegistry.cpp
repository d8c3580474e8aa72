// The one place that knows every dialog by its class.

#include "game/GUI/windows/GpuWindow.h"
#include "game/GUI/windows/WindowKinds.h"

namespace mq::game {

namespace {

template <class Window> Ref<GpuWindow> make()
{
    return create<Window>();
}

} // namespace

std::map<WindowKind, WindowFactory>& windowFactories()
{
    // One line a dialog: {WindowKind::Tutorial, make<TutorialWindow>},
    static std::map<WindowKind, WindowFactory> factories{
        // Battles

        // Clans

        // Account and settings

        // Others
    };
    return factories;
}

} // namespace mq::game
