#pragma once

#include "platform/core/Signal.h"

#include <string>

namespace mq {

class IAsyncCallManager;
class IBaseCorePAPI;
class IConsole;
class IContentLoader;
class IDataProxyFactory;
class IDelayedCallManager;
class IFatalErrorManager;
class ILogger;

namespace sapi {
class IBaseSAPI;
}

namespace app {
class BuildInfo;
class IFullScreenManager;
class ILocale;
class IMessageBoxManager;
class IPopupMessageManager;
} // namespace app

/// The services of the application frame. Each is empty until start-up has made it, and then lives as long as the
/// process. Any layer may include this header, so it holds forward declarations only.
struct AppSYS {
    /// Opens the console, the debug gestures, raw error details and the developer tools.
    static inline bool adminMode = false;
    /// The number of the player's present session.
    static inline int sessionId = 0;
    /// Milliseconds that the content loader waits before it reports a load; set from the console.
    static inline int slowdownDelay = 0;
    static inline int currentFPS = 0;

    /// To write an entry, use logger() of util/log/ILogger.h, which also works before this is set.
    static inline Ref<ILogger> logger;
    static inline Ref<IConsole> console;
    static inline Ref<app::ILocale> locale;
    static inline Ref<IContentLoader> contentLoader;
    static inline Ref<IDelayedCallManager> delayedCallManager;
    static inline Ref<IAsyncCallManager> asyncCallManager;
    static inline Ref<app::IFullScreenManager> fullScreenManager;
    static inline Ref<IBaseCorePAPI> corePAPI;
    static inline Ref<app::IPopupMessageManager> popupMessageManager;
    static inline Ref<IFatalErrorManager> fatalErrorManager;
    static inline Ref<app::IMessageBoxManager> messageBoxManager;
    static inline Ref<app::BuildInfo> appBuildInfo;
    static inline Ref<app::BuildInfo> gameBuildInfo;
    static inline Ref<sapi::IBaseSAPI> sapi;
    static inline Ref<IDataProxyFactory> dataProxyFactory;

    /// Opens or closes the log panel.
    static inline Handler<> toggleLog;
    /// Takes the button's label and its click handler.
    static inline Handler<const std::string&, const Handler<>&> addButtonToLogPanel;

    /// Both carry true when the panel opens and false when it closes.
    static inline Signal1<bool> onLogIsToggled;
    static inline Signal1<bool> onConsoleIsToggled;
};

} // namespace mq
