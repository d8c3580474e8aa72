#pragma once

#include "game/model/BattleType.h"
#include "platform/core/Handler.h"

#include <map>
#include <string>
#include <vector>

namespace mq::battle {
class WorldLogic;
struct WorldState;
} // namespace mq::battle

/// How WindowsHelper knows the dialogs without including them. A dialog derives from GpuWindow and from its interface
/// below, if it has one, and is listed in WindowRegistry.cpp:
///
///     class TutorialWindow : public GpuWindow, public ITutorialWindow {
///         void load(const Handler<>& onClosed) override;
namespace mq::game {

class GpuWindow;
struct MarketLibItem;
struct ReplayPlayerInfo;

enum class WindowKind {
    AttachDevice,
    AttachGenerateKey,
    AttachSendKey,
    BattleFinish,
    BuyGold,
    CardRecieved,
    ChangeName,
    ClanDelivery,
    ExitBattle,
    FriendlyBattle,
    FriendlyBattleResult,
    Input,
    JoinClan,
    RateApp,
    Settings,
    ShareReplay,
    Tutorial,
};

using WindowFactory = Ref<GpuWindow> (*)();
std::map<WindowKind, WindowFactory>& windowFactories();

/// Whether the player confirmed, and the text; on cancel the text is empty.
using TextAnswer = Handler<bool, const std::string&>;
/// The same with a title before the text.
using LetterAnswer = Handler<bool, const std::string&, const std::string&>;
/// Whether the server took the offer of a friendly battle, and the id of its message.
using OfferAnswer = Handler<bool, const std::string&>;

/// A dialog that is given these arguments before each opening.
template <WindowKind Kind, class... Args> class ILoadableWindow {
public:
    static constexpr WindowKind KIND = Kind;

    virtual ~ILoadableWindow() = default;
    virtual void load(Args... args) = 0;
};

/// The choices "old device" and "new device".
using IAttachDeviceWindow = ILoadableWindow<WindowKind::AttachDevice, const Handler<>&, const Handler<>&>;
using IAttachGenerateKeyWindow = ILoadableWindow<WindowKind::AttachGenerateKey>;
using IAttachSendKeyWindow = ILoadableWindow<WindowKind::AttachSendKey>;
/// State, logic, chest id, change of rating, type, on closed.
using IBattleFinishWindow = ILoadableWindow<WindowKind::BattleFinish, const Ref<battle::WorldState>&,
                                            const Ref<battle::WorldLogic>&, int, int, BattleType, const Handler<>&>;
using IBuyGoldWindow = ILoadableWindow<WindowKind::BuyGold, const Ref<MarketLibItem>&, const Handler<>&>;
/// It reads the player's pending presented cards itself.
using ICardRecievedWindow = ILoadableWindow<WindowKind::CardRecieved>;
using IChangeNameWindow = ILoadableWindow<WindowKind::ChangeName, const Handler<>&>;
using IClanDeliveryWindow = ILoadableWindow<WindowKind::ClanDelivery, const LetterAnswer&>;
/// On closed, with whether an invitation was sent; on request done.
using IFriendlyBattleWindow = ILoadableWindow<WindowKind::FriendlyBattle, const Handler<bool>&, const OfferAnswer&>;
/// Views, players, replay type.
using IFriendlyBattleResultWindow =
    ILoadableWindow<WindowKind::FriendlyBattleResult, int, const std::vector<ReplayPlayerInfo>&, int>;
/// Title, description, and who gets the entered text.
using IInputWindow =
    ILoadableWindow<WindowKind::Input, const std::string&, const std::string&, const Handler<const std::string&>&>;
/// The clan's name first.
using IJoinClanWindow = ILoadableWindow<WindowKind::JoinClan, const std::string&, const TextAnswer&>;
using IShareReplayWindow = ILoadableWindow<WindowKind::ShareReplay, const TextAnswer&>;
using ITutorialWindow = ILoadableWindow<WindowKind::Tutorial, const Handler<>&>;

} // namespace mq::game
