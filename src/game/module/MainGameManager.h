#pragma once

#include "game/GameSYS.h"
#include "game/module/BaseGameManager.h"
#include "game/module/BattleModes.h"

namespace mq::game {

class IScreenView;
class LibraryManager;
class MainModeManager;
class SyncDebugger;

/// Starts the game, owns its four modes and switches between them. Every battle and replay is launched here.
class MainGameManager : public BaseGameManager {
public:
    static const Ref<MainGameManager>& instance() { return GameSYS::gameManager; }

    Ref<SerialProcess> getInitProcess(const DataProxy& authData) override;
    void start() override;
    void resizeView(int width, int height) override;

    /// Takes the start state that the server has sent.
    void startBattle(const Value& state, BattleType type);
    // These three first show the empty screen and preload the battle's models.
    void startClanBattle(const Value& state, BattleType type);
    void startPvEBattle(BattleType type);
    void startPracticeBattle();
    void startTutorialBattle();
    /// `origin` is one of ReplayData's; `messageId` names the chat message that shared the replay.
    void goToWatchReplay(const std::string& replayId, const std::string& origin, const std::string& messageId = {});
    /// Back to the menus.
    void quitBattle();
    /// Back to the menus, and with `tryAgain` on to the screen that the battle was started from.
    void onBattleStartFailed(BattleType type, bool tryAgain = true);

    const Ref<IModeManager>& currentModeManager() const { return _currentModeManager; }
    /// The mode left at the last switch; empty before the first.
    const Ref<IModeManager>& oldModeManager() const { return _oldModeManager; }
    const Ref<MainModeManager>& mainMode() const { return _mainMode; }
    const Ref<IBattleMode>& battleMode() const { return _modes.battle; }
    const Ref<IReplayMode>& replayMode() const { return _modes.replay; }
    const Ref<ISyncReportStore>& syncReports() const { return _modes.syncReports; }

    Ref<LibraryManager> libManager;

protected:
    void init() override;
    void switchToMode(const Ref<IModeManager>& mode, const Handler<>& callback = {});

    // The steps of the start-up that a platform replaces.
    virtual void initAttribution();
    virtual void initGFX();
    virtual void initFactories();
    virtual void initPAPI(const Handler<>& done);
    void registerConsoleCommands() override;

private:
    // MainGameManager.cpp: the start-up and the application's events.
    void loadStaticLibs(const Handler<>& done) override;
    void initEvents();
    void createAndLoadPlayer();
    void makeLinkage(const Handler<>& done);
    void initSystems();
    void initFirstManager(const Handler<>& done);
    void onReconnected();
    void sendReconnectNotice();
    void askForServerStateAgain();
    /// The "reconnect" answer holds the player's state as the server has it.
    void takeUpServerState(const DataProxy& answer);
    void onLoginOnOtherDevice();
    void onActivate();
    void onDeactivate();

    // MainGameManagerCommands.cpp: the developer console's commands, in the order that its list shows them.
    void registerChestCommands();
    void registerProfileCommands();
    void registerCardAndViewCommands();
    void registerServerCommands();
    void registerDebugMenuOpeners();
    /// That of the battle mode's last battle; empty before the first.
    Ref<SyncDebugger> battleSyncDebugger() const;
    void testAnimations();
    void buildEveryAnimation();

    // MainGameManagerLaunches.cpp
    Ref<IModeManager> chooseFirstMode();
    void launchFromEmptyScreen(std::string blockReason, const Handler<>& setFlow);
    void continueLaunch(const Ref<IScreenView>& screen);
    void onOpponentFound(const Value& state);

    struct Volumes {
        double sound;
        double music;
    };
    struct Launch {
        std::string blockReason;
        Handler<> setFlow;
    };

    Ref<IModeManager> _currentModeManager;
    Ref<IModeManager> _oldModeManager;
    Ref<MainModeManager> _mainMode;
    BattleModes _modes;
    /// The battle that waits for the empty screen.
    Launch _launch;
    /// Held while the application is in the background.
    std::optional<Volumes> _savedVolumes;
};

} // namespace mq::game
