#pragma once

#include "platform/core/Ref.h"

#include <optional>
#include <string>

namespace mq::display {
class TextureCache;
class TextureManager;
} // namespace mq::display

namespace mq::sapi {
class DebugClipboard;
}

namespace mq {

namespace game {
class Audio;
class BlockArea;
class DropAnimationController;
class GFXAssets;
class GamePAPI;
class IAttributionManager;
class IPAPINotificationManager;
class IPlayerFeedback;
class IStageTextImplementationFactory;
class MainGFX;
class MainGameManager;
class PopUpMessageManager;
class PreloadManager;
class RootTextureFolder;
struct RootTextureFolder_name;
class TutorialBlockManager;
} // namespace game

/// The game's services. Start-up fills them, and nothing is ever cleared. Everything in the game includes this
/// header, so it holds forward declarations only.
struct GameSYS {
    static inline Ref<game::MainGameManager> gameManager;

    static inline Ref<game::MainGFX> gfx;
    /// The quality and platform codes of asset files.
    static inline std::string currentQuality;
    static inline std::string currentPlatform;
    static inline Ref<game::PreloadManager> preloadManager;
    static inline Ref<display::TextureManager> textureManager;
    static inline Ref<game::GFXAssets> assets;
    /// See game/gfx/Textures.h. Empty until the main interface has been preloaded.
    static inline Ref<game::RootTextureFolder> textures;
    /// See game/gfx/TextureNames.h.
    static const game::RootTextureFolder_name& textureNames();

    /// The developers' way to get a file off the device.
    static const Ref<sapi::DebugClipboard>& clipboard();

    /// The one music channel.
    static const Ref<game::Audio>& musicAudio();

    /// The atlases that labels draw into: one for the timers and counters of list items, four that screens share.
    static const Ref<display::TextureCache>& timersCachPack();
    static const Ref<display::TextureCache>& firstScreensCachPack();
    static const Ref<display::TextureCache>& secondScreensCachPack();
    static const Ref<display::TextureCache>& thirdScreensCachPack();
    static const Ref<display::TextureCache>& fourthScreensCachPack();

    static inline Ref<game::PopUpMessageManager> popUpMessageManager;
    static inline Ref<game::DropAnimationController> dropAnimController;
    static inline Ref<game::TutorialBlockManager> tutorialBlockManager;
    static inline Ref<game::BlockArea> blockArea;
    /// The overlays above, as the player's model reaches them.
    static inline Ref<game::IPlayerFeedback> playerFeedback;

    static inline Ref<game::IStageTextImplementationFactory> stageTextFactory;
    static inline Ref<game::GamePAPI> papi;
    static inline Ref<game::IPAPINotificationManager> notificationManager;
    static inline Ref<game::IAttributionManager> attributionManager;

    /// The two sides of the battle on show.
    static inline std::string playerId;
    static inline std::string opponentId;
    /// The main screen that a tapped notification asks for.
    static inline std::optional<std::string> preferedScreen;
};

} // namespace mq
