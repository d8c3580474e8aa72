// The one place that knows every dialog by its class.

#include "game/GUI/windows/GpuWindow.h"
#include "game/GUI/windows/WindowKinds.h"
#include "game/windows/AttachDeviceWindow.h"
#include "game/windows/BattleFinishWindow.h"
#include "game/windows/BuyGoldWindow.h"
#include "game/windows/CardRecievedWindow.h"
#include "game/windows/ChangeNameWindow.h"
#include "game/windows/ClanDeliveryWindow.h"
#include "game/windows/ExitBattleWindow.h"
#include "game/windows/FriendlyBattleResultWindow.h"
#include "game/windows/FriendlyBattleWindow.h"
#include "game/windows/InputWindow.h"
#include "game/windows/JoinClanWindow.h"
#include "game/windows/RateAppWindow.h"
#include "game/windows/SettingWindow.h"
#include "game/windows/ShareReplayWidow.h"
#include "game/windows/TutorialWindow.h"

namespace mq::game {

namespace {

// Gives the factories one common signature: the Ref to the dialog's own class is converted to
// Ref<GpuWindow>, which compiles only for classes derived from it. Each call makes a new object;
// WindowsHelper decides whether to keep it.
template <class Window> Ref<GpuWindow> make()
{
    return create<Window>();
}

} // namespace

// The map is built on the first call, and no dialog is created until its factory is called. The
// compiler does not notice a kind that is left out: createWindow() then logs a warning and returns
// none. Nor does it check that a class implements the interface of its kind, which loadAndOpen()
// casts to, so a wrong pair shows only when that dialog is requested. Of two entries for one kind,
// just one would be kept, without an error.
std::map<WindowKind, WindowFactory>& windowFactories()
{
    // One line a dialog: {WindowKind::Tutorial, make<TutorialWindow>},
    static std::map<WindowKind, WindowFactory> factories{
        // Battles
        {WindowKind::BattleFinish, make<BattleFinishWindow>},
        {WindowKind::ExitBattle, make<ExitBattleWindow>},
        {WindowKind::Tutorial, make<TutorialWindow>},

        // Clans
        {WindowKind::ClanDelivery, make<ClanDeliveryWindow>},
        {WindowKind::FriendlyBattle, make<FriendlyBattleWindow>},
        {WindowKind::FriendlyBattleResult, make<FriendlyBattleResultWindow>},
        {WindowKind::JoinClan, make<JoinClanWindow>},
        {WindowKind::ShareReplay, make<ShareReplayWidow>},
        {WindowKind::CardRecieved, make<CardRecievedWindow>},

        // Account and settings
        {WindowKind::Settings, make<SettingWindow>},
        {WindowKind::AttachDevice, make<AttachDeviceWindow>},
        {WindowKind::AttachGenerateKey, make<AttachGenerateKeyWindow>},
        {WindowKind::AttachSendKey, make<AttachSendKeyWindow>},
        {WindowKind::BuyGold, make<BuyGoldWindow>},

        // Others
        {WindowKind::Input, make<InputWindow>},
        {WindowKind::ChangeName, make<ChangeNameWindow>},
        {WindowKind::RateApp, make<RateAppWindow>},
    };
    // Callers share this one map and may change it. A changed entry affects later creations, not a
    // resident dialog that already exists.
    return factories;
}

} // namespace mq::game
