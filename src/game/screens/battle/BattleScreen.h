#pragma once

#include "game/screens/BaseScreen.h"
#include "game/screens/battle/RenderInfo.h"
#include "platform/gpu/Touch.h"
#include "util/ShowingScope.h"

namespace mq::game {

class ArenaBackground;
class BaseBattleUI;
class BattleUI;
class DebugOverlay;
class DebugPanel;
class FieldView;
class ForbiddenZone;
class IServerManager;
class ReplayUI;
class UnitSelector;

/// The screen of every battle and replay. It only shows: a mode loads it, switches to it, and then hands it a state
/// every frame.
class BattleScreen final : public BaseScreen {
public:
    /// View units a field unit.
    static constexpr Point CELL_SIZE{56, 48};

    /// Made on first use, which must follow the preload of the main interface.
    static const Ref<BattleScreen>& instance();

    const Ref<ViewPort> viewPort = create<ViewPort>();
    const Ref<RenderInfo> renderInfo = create<RenderInfo>();
    /// Set by the mode before the first state. A replay leaves it as it was.
    BattleType type = BattleType::MATCHMAKING;
    /// The start of the coming battle, for the transition to this screen.
    Ref<battle::GameState> gameState;

    BattleScreen() : BaseScreen(ScreenKind::Battle) {}

    /// Before the switch to the screen. It also starts the fight music.
    void load(Ref<IServerManager> server, bool isReplay, const Ref<battle::WorldState>& initialState);
    const Ref<IServerManager>& server() const { return _server; }
    void setInput(const Ref<IBattleInput>& input);
    const Ref<IBattleInput>& getInput() const { return renderInfo->input; }
    void setStateFirst(bool first);

    /// Shows the state. Another game state object than the last (a new battle, a rollback) rebuilds all views.
    void onNewState(const Ref<battle::WorldState>& state, const Ref<battle::WorldLogic>& logic,
                    std::optional<BattleType> battleType = {});
    /// While on, new states are ignored.
    void setManualUpdates(bool on) { _manualUpdates = on; }
    /// Drops all views, for the next state to build them anew. Both need a state to have been shown.
    void reset();
    void swapPlayers();

    /// The card being dragged, its snapped view point, and where its units would stand; -1 for no card.
    void onCardHover(int cardId, Point point = {}, std::vector<battle::Dot> positions = {});
    void showUnAllowedZones();
    void hideUnAllowedZones();

    /// An administrator picks units with the pointer.
    bool selectModeOn() const;
    void setSelectModeOn(bool on);

    const Ref<FieldView>& field() const { return _field; }
    /// The live HUD, also during a replay.
    const Ref<BattleUI>& battleUI() const { return _battleUI; }
    /// The HUD on show.
    Ref<BaseBattleUI> baseBattleUI() const;
    /// The arena and all on it.
    const Ref<gpu::Sprite>& commonLayer() const { return _commonLayer; }

    void onShow() override;
    void onResize(int width, int height) override;
    void onHide() override;
    bool tryBack() override;

private:
    struct HoveredCard {
        int cardId;
        Point point;
        std::vector<battle::Dot> positions;
    };

    void init() override;
    Ref<BaseScreenUI> createUI() override;
    void createArenaLayer();
    void render();
    battle::UnitList findHighlightedUnits() const;
    void onInputTroubleChanged();
    void onKeyDown(const runtime::KeyEvent& event);

    Ref<IServerManager> _server;
    double _arenaId = NaN;
    bool _manualUpdates = false;
    /// Held, so that a new game state can never take its address.
    Ref<battle::GameState> _lastGameState;
    std::optional<HoveredCard> _hoveredCard;

    Ref<BattleUI> _battleUI;
    Ref<ReplayUI> _replayUI;
    Ref<gpu::Sprite> _commonLayer;
    Ref<ArenaBackground> _background;
    Ref<ForbiddenZone> _forbiddenZone;
    Ref<DebugOverlay> _debugOverlay;
    Ref<FieldView> _field;
    Ref<DebugPanel> _debugPanel;
    Ref<UnitSelector> _selector;
    /// The input's, until it is replaced.
    ShowingScope _inputWatch;
};

} // namespace mq::game
