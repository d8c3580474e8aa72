/*
 * Shows the box that ends a session after a fatal error. triggerFatalError() lets the first error
 * through and logs it; showBox() then chooses title, message and buttons by the error code and the
 * kind of view. Each text is taken from the server's details, else from the locale, else from a
 * fixed fallback. The visualizator passes the texts through getSafeText() and shows them, and a
 * pressed button comes back as an index into the action list.
 */
#include "app/utils/FatalErrorManager.h"

#include "app/AppSYS.h"
#include "app/locale/ILocale.h"
#include "app/utils/IMessageBoxManager.h"
#include "platform/runtime/Desktop.h"
#include "root/RootSYS.h"
#include "sapi/SAPIError.h"
#include "util/ClipboardUtil.h"
#include "util/HTMLUtil.h"
#include "util/IBaseCorePAPI.h"
#include "util/log/ILogger.h"

namespace mq::app {

namespace {

namespace Codes = sapi::AppErrorCodes;

// labels[i] and handlers[i] describe one button, so entries must go in through add() to keep both
// lists in step.
struct FatalErrorActions {
    std::vector<std::string> labels;
    std::vector<Handler<>> handlers;

    void add(std::string label, const Handler<>& handler)
    {
        labels.push_back(std::move(label));
        handlers.push_back(handler);
    }

    void run(int index) const
    {
        // An index that belongs to no button, such as -1, does nothing.
        if (index >= 0 && index < std::ssize(handlers))
            handlers[index]();
    }
};

bool isBan(std::string_view code)
{
    return code == Codes::BAN_ERROR_CODE || code == Codes::BAN_ERROR_CODE_2;
}

// Names a text under "windows.fatalError." in the locale; a code with no text of its own gets
// "defaultMessage".
const char* messageKeyOf(std::string_view code)
{
    if (isBan(code))
        return "banMessage";
    if (code == Codes::WRONG_SID_ERROR_CODE)
        return "severalRunGame";
    return code == Codes::IDLE_ERROR ? "idleError" : "defaultMessage";
}

/// Whatever shape the server gave the details, the box must still come up.
std::string detailText(const DataProxy& details, std::string_view path)
{
    const Value text = details.hasPath(path) ? details.getValue(path) : Value();
    // An object, a list or a missing entry counts as no text, which sends boxText() on to the
    // locale.
    return text.isString() || text.isNumber() ? text.toString() : "";
}

std::string boxText(const DataProxy& details, std::string_view path, const std::string& localeKey, const char* fallback)
{
    std::string text = detailText(details, path);
    // The error can strike before the locale exists, and then the fallback is used. For the title
    // the order is the detail "title", the locale's "windows.fatalError.title", then the fixed
    // English text.
    if (text.empty() && AppSYS::locale)
        text = AppSYS::locale->getText("windows.fatalError." + localeKey).value_or("");
    return text.empty() ? fallback : text;
}

std::string debugLines(const ErrorProxy& error)
{
    return "\n\ndebug:\n" + error.toString() + (error.getStack().empty() ? "" : "\n" + error.getStack());
}

} // namespace

void AppFatalErrorMessageVisualizator::showFatalErrorMessage(const std::string& title, const std::string& message, bool,
                                                             const std::vector<std::string>& actions,
                                                             const Handler<int>& actionCallback,
                                                             const std::string& data)
{
    // Title, message and labels can hold server text, so each is converted just before display.
    // The error code travels along as the box's type.
    MessageBoxContent content{.message = HTMLUtil::getSafeText(message),
                              .title = HTMLUtil::getSafeText(title),
                              .callback = actionCallback,
                              .type = data};
    for (const std::string& action : actions)
        content.actions.push_back(HTMLUtil::getSafeText(action));
    AppSYS::messageBoxManager->showMessageBox(content);
}

void FatalErrorManager::triggerFatalError(const ErrorProxy& error, const DataProxy& details)
{
    // The flag is set in the same step as it is tested, so an error raised while the first box is
    // being built cannot open a second one. Later errors are not logged here either.
    if (std::exchange(_fatalErrorWasTiggered, true))
        return;
    logger().logError("Fatal error triggered", {}, LoggerContentType::OBJECT_LAZYPACKING,
                      Value::object({{"error", error.toString()}, {"details", details ? details.value() : nullptr}}));
    showBox(error, details);
}

void FatalErrorManager::showBox(const ErrorProxy& error, const DataProxy& details) const
{
    const std::string& code = error.getCode();
    const bool isAdminView = RootSYS::localMode || AppSYS::adminMode;
    const std::string title = boxText(details, "title", "title", "Fatal error occured!");
    // The server's "banMessage" detail is used whatever the code is; the code only selects the
    // locale text that stands in for it. The debug lines are for the admin view, which local mode
    // also turns on.
    const std::string message =
        boxText(details, "banMessage", messageKeyOf(code), "") + (isAdminView ? debugLines(error) : "");
    const std::string supportURL = detailText(details, "supportURL");

    const auto label = [&](const char* key, const char* fallback) { return boxText(details, key, key, fallback); };
    FatalErrorActions actions;
    // A ban without a support address gets no support button, and outside the admin view such a
    // box has no buttons at all.
    if (isBan(code) && !supportURL.empty()) {
        actions.add(label("buttons.callSupport", "Support"), unowned([supportURL] {
                        if (runtime::isWebAddress(supportURL))
                            AppSYS::corePAPI->navigateToURL(supportURL);
                        else
                            logger().logWarning("Address not opened: " + supportURL);
                    }));
    }
    if (isAdminView) {
        // The message is captured by value, since the button is pressed after showBox() has
        // returned. It is the text before getSafeText(), so the clipboard gets it unconverted.
        actions.add(label("buttons.copyToClipboard", "Copy to clipboard"),
                    unowned([message] { ClipboardUtil::setText(message); }));
    }
    // A banned player is not offered a restart. For another error in admin mode outside local
    // mode, copying is button 0 and restarting button 1.
    if (!isBan(code) && !RootSYS::localMode)
        actions.add(label("buttons.restart", "Restart"), [] { AppSYS::corePAPI->restartApplication(); });

    // The handler owns a copy of the actions, because the local list is gone when the player
    // chooses.
    _visualizator->showFatalErrorMessage(title, message, isAdminView, actions.labels,
                                         unowned([actions](int index) { actions.run(index); }), code);
}

} // namespace mq::app
