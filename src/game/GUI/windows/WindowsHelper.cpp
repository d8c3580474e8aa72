/*
 * Turns a request for a dialog into a loaded and opened window. An opener names an interface,
 * whose KIND selects the factory; the window gets its arguments through load() and goes to
 * WindowsManager. Resident dialogs are kept in a static map and reused, while fresh ones are made
 * by each call. Message boxes bypass the registry and are built here, with buttons that close the
 * box and report the answer.
 */
#include "game/GUI/windows/WindowsHelper.h"

#include "app/AppSYS.h"
#include "app/locale/ILocale.h"
#include "game/GUI/windows/WindowsManager.h"
#include "game/data/Player.h"
#include "game/lib/ControlLibrary.h"
#include "game/uiComponents/button/TextFieldButton.h"
#include "util/log/ILogger.h"

#include <fmt/format.h>

namespace mq::game::WindowsHelper {

namespace {

Ref<GpuWindow> createWindow(WindowKind kind)
{
    const auto found = windowFactories().find(kind);
    // An unregistered kind is logged and yields null, which loadAndOpen() and open() pass on to
    // the caller of the opener.
    if (found != windowFactories().end())
        return found->second();
    logger().logWarning(fmt::format("No dialog is registered for window kind {}", static_cast<int>(kind)));
    return nullptr;
}

Ref<GpuWindow> getResidentWindow(WindowKind kind)
{
    static std::map<WindowKind, Ref<GpuWindow>> residentWindows;
    // The lookup inserts an empty entry that is filled through the reference. If creation fails
    // the entry stays null, so the next request tries again. A dialog that was made is held here
    // for the rest of the run and keeps its state between openings, except for what load() renews.
    Ref<GpuWindow>& window = residentWindows[kind];
    if (!window)
        window = createWindow(kind);
    return window;
}

Ref<GpuWindow> open(const Ref<GpuWindow>& window)
{
    return window ? WindowsManager::openWindow(window) : nullptr;
}

template <class Interface> Ref<GpuWindow> loadAndOpen(const Ref<GpuWindow>& window, const auto&... arguments)
{
    // Loading comes before opening, so the window is handed over with its new content.
    if (window)
        window.as<Interface>()->load(arguments...);
    return open(window);
}

// The interface must be named, as it cannot be deduced from the arguments.
// showResident<ITutorialWindow>(onClosed) takes KIND Tutorial, makes the window on the first call
// and finds the same one later.
template <class Interface> Ref<GpuWindow> showResident(const auto&... arguments)
{
    return loadAndOpen<Interface>(getResidentWindow(Interface::KIND), arguments...);
}

// Each request has a window and callback of its own, so a second one does not overwrite the first.
template <class Interface> Ref<GpuWindow> showFresh(const auto&... arguments)
{
    return loadAndOpen<Interface>(createWindow(Interface::KIND), arguments...);
}

/// A button that closes the box and then gives its answer.
Ref<CustomButton> createBoxButton(const Ref<MessageBoxWindow>& box, const std::string& label, const ButtonSkin& skin,
                                  int textSize, const Handler<bool>& callback, bool answer)
{
    constexpr int minButtonWidth = 266;
    constexpr int minButtonHeight = 125;

    // The box holds the button and the button holds this lambda, so a Ref captured here would
    // close a ring of owners. The raw pointer avoids that.
    const auto onClick = [window = box.get(), callback, answer] {
        // Closing comes first, so a callback that opens another dialog does so when this box has
        // already been told to close.
        window->close();
        callback(answer);
    };
    const auto button = TextFieldButton::withText(label, {box, onClick}, skin, textSize);
    // The minimum sizes are applied after the button has taken its own size, and only enlarge it:
    // 200 x 90 becomes 266 x 125, while 300 x 90 becomes 300 x 125.
    button->setDynamicSize();
    if (button->baseWidth() < minButtonWidth)
        button->setBaseWidth(minButtonWidth);
    if (button->baseHeight() < minButtonHeight)
        button->setBaseHeight(minButtonHeight);
    return button;
}

Ref<MessageBoxWindow> openBox(const Ref<MessageBoxWindow>& box, const std::string& title, const std::string& message,
                              std::vector<Ref<CustomButton>> buttons)
{
    // Nothing here listens to onCloseClick. With the close button hidden the player leaves by one
    // of the given buttons, and the callback gets its answer.
    box->hideCloseBtn();
    box->load(title, message, std::move(buttons));
    return WindowsManager::openWindow(box);
}

std::string labelOr(const std::string& label, std::string_view defaultKey)
{
    // A key that the locale does not have gives an empty label, not an error.
    return label.empty() ? AppSYS::locale->getSourceText(defaultKey).value_or("") : label;
}

void showAttachGenerateKeyWindow()
{
    showResident<IAttachGenerateKeyWindow>();
}

void showAttachSendKeyWindow(bool isConfirmed)
{
    // Takes the answer of the warning box; a refusal simply ends the chain.
    if (isConfirmed)
        showResident<IAttachSendKeyWindow>();
}

void warnBeforeSendingKey()
{
    const auto texts = AppSYS::locale->getChild("confirm.attachSendKeyWarning");
    showConfirm(texts->text("title"), texts->text("message"), &showAttachSendKeyWindow, texts->text("confirmBtn"),
                texts->text("closeBtn"), 42);
}

} // namespace

Ref<MessageBoxWindow> showConfirm(const std::string& title, const std::string& message, const Handler<bool>& callback,
                                  const std::string& confirmLabel, const std::string& rejectLabel, int btnsTextSize)
{
    const auto box = create<MessageBoxWindow>();
    const auto reject =
        createBoxButton(box, labelOr(rejectLabel, "no"), ButtonSkin::RECT_ORANGE_BUTTON, btnsTextSize, callback, false);
    const auto confirm =
        createBoxButton(box, labelOr(confirmLabel, "yes"), ButtonSkin::RECT_GREEN_BUTTON, btnsTextSize, callback, true);
    // The order of the list is the order in the row: reject first, then confirm.
    return openBox(box, title, message, {reject, confirm});
}

Ref<MessageBoxWindow> showAlert(const std::string& title, const std::string& message, const std::string& btnLabel,
                                const Handler<>& callback)
{
    const auto box = create<MessageBoxWindow>();
    // The answer `true` has no receiver here, since the caller's handler takes no arguments.
    const auto button =
        createBoxButton(box, btnLabel.empty() ? AppSYS::locale->text("alert.btn") : btnLabel,
                        ButtonSkin::RECT_GREEN_BUTTON, TextFieldButton::DEFAULT_FONT_SIZE, callback, true);
    return openBox(box, title, message, {button});
}

Ref<GpuWindow> showInput(const std::string& title, const std::string& description,
                         const Handler<const std::string&>& callback)
{
    return showFresh<IInputWindow>(title, description, callback);
}

Ref<GpuWindow> showJoinClanWindow(const std::string& clanName, const TextAnswer& callback)
{
    return showResident<IJoinClanWindow>(clanName, callback);
}

Ref<GpuWindow> showSendMessage(const TextAnswer& callback)
{
    // Shares the resident dialog with showJoinClanWindow(), so a call to either loads it anew with
    // its own name and callback.
    return showJoinClanWindow("clan", callback);
}

Ref<GpuWindow> showShareReplayWindow(const TextAnswer& callback)
{
    return showResident<IShareReplayWindow>(callback);
}

Ref<GpuWindow> showClanDeliveryWindow(const LetterAnswer& callback)
{
    return showResident<IClanDeliveryWindow>(callback);
}

Ref<GpuWindow> showFriendlyBattleWindow(const Handler<bool>& onClosed, const OfferAnswer& onRequestDone)
{
    return showResident<IFriendlyBattleWindow>(onClosed, onRequestDone);
}

Ref<GpuWindow> showFriendlyBattleResultWindow(int views, const std::vector<ReplayPlayerInfo>& players, int replayType)
{
    return showResident<IFriendlyBattleResultWindow>(views, players, replayType);
}

Ref<GpuWindow> showCardRecivedWindow()
{
    // load() has no arguments but is still called, as that is where the dialog is told to get
    // ready.
    return showFresh<ICardRecievedWindow>();
}

Ref<GpuWindow> showBattleResult(const Ref<battle::WorldState>& state, const Ref<battle::WorldLogic>& logic, int chestId,
                                int ratingChange, BattleType type, const Handler<>& onClosed)
{
    return showResident<IBattleFinishWindow>(state, logic, chestId, ratingChange, type, onClosed);
}

Ref<GpuWindow> showTutorialWindow(const Handler<>& onClosed)
{
    return showResident<ITutorialWindow>(onClosed);
}

Ref<GpuWindow> showBattleExitWindow()
{
    // This kind has no interface to load, so the resident window is opened as it is.
    return open(getResidentWindow(WindowKind::ExitBattle));
}

Ref<GpuWindow> showSettingsWindow()
{
    // There is no load() to refresh this dialog, so a new one is made and starts from its initial
    // state.
    return open(createWindow(WindowKind::Settings));
}

void showAttachDeviceWindowChain()
{
    // The first handler serves the old device and leads straight to the key. The second serves the
    // new device: it shows the warning, and only a confirmation opens the dialog that asks for the
    // key.
    showResident<IAttachDeviceWindow>(&showAttachGenerateKeyWindow, &warnBeforeSendingKey);
}

void tryShowChangeNameWindow(const Handler<>& onClosed)
{
    // With a maximum of 2, counts 0 and 1 open the dialog and 2 brings the alert. onClosed is
    // handed on in both cases, so the caller need not know which was shown.
    if (Player::instance()->nameData.countChangeName() < ControlLibrary::instance()->maxNameChangedTimes) {
        showChangeNameWindow(onClosed);
        return;
    }
    const auto texts = AppSYS::locale->getChild("alert.maxChangeName");
    showAlert(texts->text("title"), texts->text("message"), texts->text("btn"), onClosed);
}

// Does not check the limit itself; tryShowChangeNameWindow() does so before calling it.
Ref<GpuWindow> showChangeNameWindow(const Handler<>& onClosed)
{
    return showResident<IChangeNameWindow>(onClosed);
}

Ref<GpuWindow> showBuyGoldWindow(const Ref<MarketLibItem>& item, const Handler<>& callback)
{
    return showResident<IBuyGoldWindow>(item, callback);
}

Ref<GpuWindow> showRateAppWindow()
{
    // Opened without loading, like the battle exit dialog.
    return open(getResidentWindow(WindowKind::RateApp));
}

} // namespace mq::game::WindowsHelper
