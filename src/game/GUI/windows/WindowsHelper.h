#pragma once

#include "game/GUI/windows/MessageBoxWindow.h"
#include "game/GUI/windows/WindowKinds.h"

/// Opens the game's standard dialogs. An opener returns its dialog, or none when that kind is not registered.
///
/// Most dialogs are made once and loaded anew for each opening; the message boxes, the text input, the received cards
/// and the settings are made for each request.
namespace mq::game::WindowsHelper {

/// The box closes, then the callback gets the answer. Empty labels stand for yes and no.
Ref<MessageBoxWindow> showConfirm(const std::string& title = {}, const std::string& message = {},
                                  const Handler<bool>& callback = {}, const std::string& confirmLabel = {},
                                  const std::string& rejectLabel = {}, int btnsTextSize = 52);
Ref<MessageBoxWindow> showAlert(const std::string& title = {}, const std::string& message = {},
                                const std::string& btnLabel = {}, const Handler<>& callback = {});
Ref<GpuWindow> showInput(const std::string& title = {}, const std::string& description = {},
                         const Handler<const std::string&>& callback = {});

Ref<GpuWindow> showJoinClanWindow(const std::string& clanName, const TextAnswer& callback = {});
/// The join dialog, as the console's way to type a chat message.
Ref<GpuWindow> showSendMessage(const TextAnswer& callback);
Ref<GpuWindow> showShareReplayWindow(const TextAnswer& callback = {});
Ref<GpuWindow> showClanDeliveryWindow(const LetterAnswer& callback = {});
Ref<GpuWindow> showFriendlyBattleWindow(const Handler<bool>& onClosed, const OfferAnswer& onRequestDone);
Ref<GpuWindow> showFriendlyBattleResultWindow(int views, const std::vector<ReplayPlayerInfo>& players, int replayType);
Ref<GpuWindow> showCardRecivedWindow();

Ref<GpuWindow> showBattleResult(const Ref<battle::WorldState>& state, const Ref<battle::WorldLogic>& logic, int chestId,
                                int ratingChange, BattleType type, const Handler<>& onClosed);
Ref<GpuWindow> showTutorialWindow(const Handler<>& onClosed);
Ref<GpuWindow> showBattleExitWindow();

Ref<GpuWindow> showSettingsWindow();
/// Asks which device this is, then shows a key or, after a warning, asks for one.
void showAttachDeviceWindowChain();
/// The name dialog, or an alert when the player has no change left.
void tryShowChangeNameWindow(const Handler<>& onClosed = {});
Ref<GpuWindow> showChangeNameWindow(const Handler<>& onClosed = {});
Ref<GpuWindow> showBuyGoldWindow(const Ref<MarketLibItem>& item, const Handler<>& callback = {});
Ref<GpuWindow> showRateAppWindow();

} // namespace mq::game::WindowsHelper
