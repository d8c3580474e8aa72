#pragma once

#include "game/module/IModeManager.h"
#include "game/screens/IScreenView.h"
#include "platform/core/Signal.h"
#include "platform/core/Value.h"
#include "platform/runtime/Runtime.h"

#include <map>
#include <vector>

namespace mq::game {

struct ArenaLibItem;
struct BaseDropItem;
class CardData;
struct ChestLibItem;
class ClanData;
struct DefaultChest;
class IBattleMode;
class MarketCardData;
class CreateSelectRegionContent;
class SearchSelectRegionContent;
class SelectBageContent;

/// The mode of everything outside battles. It owns the menu screens, each made on first use and kept, and leads to
/// them. A tab that the player's level does not open yet leads to the blocked screen instead.
class MainModeManager final : public Object, public IModeManager {
public:
    /// Empty until the one main mode has been created.
    static const Ref<MainModeManager>& instance() { return _instance; }

    /// Carries the new screen and the previous one, right after the switch has been asked for.
    SignalMax<const Ref<IScreenView>&, const Ref<IScreenView>&> onScreenChange;

    void prepare(const Handler<>& callback) override;
    void activate() override;
    void deactivate() override;
    /// The game has come back through a tapped notification.
    void activateFromNotification();

    /// The screen that was navigated to last.
    const Ref<IScreenView>& currentScreen() const { return _currentScreen; }
    /// The one screen of that kind; empty when none is registered.
    Ref<IScreenView> screen(ScreenKind kind);

    /// Every navigation ends here. No screen does nothing.
    void gotoScreen(Ref<IScreenView> screen);
    void goToPrevScreen();

    void gotoBattleChoice() { open(ScreenKind::BattleChoice); }
    void goToBattleSearch() { open(ScreenKind::BattleSearch); }
    /// With two arena ids the ladder animates the move between them.
    void gotoArenas(int fromArenaId = -1, int toArenaId = -1);
    /// Without an arena, the one shown last.
    void goToArenaDropInfo(const Ref<ArenaLibItem>& arena = {});

    void gotoCardsManagement() { open(ScreenKind::Cards); }
    void gotoUseCardsManagement(const Ref<CardData>& card);
    /// With `defaultInfo` only the card's description shows.
    void gotoCardInfo(const Ref<CardData>& card, bool defaultInfo = false);

    void gotoMarket();
    void gotoBuyGold();
    void goToBuyCard(const Ref<MarketCardData>& card);
    void gotoMarketBuyChest(const Ref<ChestLibItem>& chest);
    void goToPlayerChestInfo(const Ref<DefaultChest>& slot);
    void goToArenaChestInfo(const Ref<ChestLibItem>& chest);

    void goToClan(bool showSettings = false);
    void goToRequestCards() { open(ScreenKind::RequestCards); }
    void goToClanInfo(int clanId);
    void goToChooseClanLeader(const Ref<ClanData>& clan);
    // The pickers of the clan forms, each made on first use and kept.
    const Ref<CreateSelectRegionContent>& createSelectRegionContent();
    const Ref<SearchSelectRegionContent>& searchSelectRegionContent();
    const Ref<SelectBageContent>& selectBageContent();

    void gotoJournal() { open(ScreenKind::Journal); }
    void gotoPlayerScreen(const std::string& pid);
    void gotoPlayerLevelUp() { open(ScreenKind::PlayerLevelUp); }
    void goToAchievements() { open(ScreenKind::Achievements); }

    /// The PvE screen.
    void gotoPVP();
    void gotoBoss() { open(ScreenKind::Boss); }
    void goToTop() { open(ScreenKind::Top); }
    void goToReplayTV() { open(ScreenKind::ReplayTV); }

    void gotoEditor() { open(ScreenKind::Editor); }
    void toggleEditor();
    void goToBlocked(ScreenKind lockedScreen);

private:
    void init() override;
    void open(ScreenKind kind) { gotoScreen(screen(kind)); }
    /// Hands the arguments to the screen's `setter` and switches to it.
    template <class Input, class... Parameters, class... Arguments>
    void open(ScreenKind kind, void (Input::*setter)(Parameters...), Arguments&&... arguments);
    bool turnAwayIfLocked(ScreenKind kind);

    void createScreens(const Handler<>& done);
    void scheduleLaterScreen();
    void warmUpLaterScreen();
    void finishLaterWarmUp(const Ref<IScreenView>& later);
    void openFirstScreen();
    void returnFromReplay(const std::string& origin);
    void returnFromBattle(const IBattleMode& battleMode);
    void returnFromMatchmaking();
    void returnFromPvE(const IBattleMode& battleMode);
    void openByKey(const std::optional<std::string>& key);
    void openChest(int chestLibId, const Ref<BaseDropItem>& drop);
    void onChestDropRequested(int chestLibId) { openChest(chestLibId, nullptr); }
    void onLevelChanged();
    void onSwitchAbandoned(const Ref<IScreenView>& screen);

    static inline Ref<MainModeManager> _instance;

    std::map<ScreenKind, Ref<IScreenView>> _screens;
    Ref<IScreenView> _currentScreen;
    bool _screensCreated = false;
    /// The screens still to be warmed up after the first one stands, in order.
    std::vector<ScreenKind> _laterScreens;
    runtime::TimerId _laterScreenCall = 0;
    /// Idle frames still to pass before the next of them is built.
    int _idleFramesBeforeLaterScreens = 0;
    /// Between activate() and deactivate().
    bool _isActive = false;
    /// As of the last deactivation.
    int _lastPlayerArenaID = -1;
    /// The boss reward that has been credited last.
    Value _lastPvEChest;
    Ref<CreateSelectRegionContent> _createSelectRegionContent;
    Ref<SearchSelectRegionContent> _searchSelectRegionContent;
    Ref<SelectBageContent> _selectBageContent;
};

} // namespace mq::game
