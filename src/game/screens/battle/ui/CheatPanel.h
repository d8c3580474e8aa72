#pragma once

#include "platform/core/Value.h"
#include "platform/gpu/Sprite.h"
#include "util/layout/LayoutGroup.h"

namespace mq::battle {
class GameLogic;
class WorldLogic;
struct WorldState;
} // namespace mq::battle

namespace mq::display {
class NativeTextArea;
class TextureCache;
} // namespace mq::display

namespace mq::gpu {
class Image;
class Quad;
class RenderLayer;
} // namespace mq::gpu

namespace mq::runtime {
struct KeyEvent;
struct MouseEvent;
} // namespace mq::runtime

namespace mq::game {

class BattleScreen;
class CustomButton;
class LockStepManager;
class TBStageText;
class TextFieldButton;

/// The administrator's controls over a running battle: cheats, speed, steps and rewinds, debug views, and battle
/// states saved, loaded and sent away. The live HUD holds one; F2 or a hidden gesture shows it in administrator mode.
class CheatPanel final : public gpu::Sprite {
public:
    /// The last saved or loaded state, in its text form; absent while there is none. Read from the store whenever a
    /// panel is built.
    static inline Value lastSave;
    /// The panel built last.
    static inline Weak<CheatPanel> instance;

    /// The part of the HUD, in its units, to which the panel keeps, so that the unit panels, the clock, the score and
    /// the hand stay in view. Where the room is too short the panel shrinks below its usual scale; empty for the HUD.
    Rectangle room;

    /// Takes the saved switches of the HUD and the select mode.
    void init(const Ref<BattleScreen>& screen);
    /// Only while the panel is shown.
    void renderState(const battle::WorldState& state, battle::WorldLogic& logic);
    void clear();

    /// Only in administrator mode.
    void enable();
    void disable() { setShown(false); }
    /// The text box goes with the panel: an editor over the stage does not follow its parent's visibility.
    void setShown(bool shown);

    /// Puts a saved state into the running battle, with the players of this battle.
    void loadSave(const Value& saved, const Handler<>& callback = {});

    /// Stops the screen and takes the input while a sync report of its battle is made and sent.
    static void syncReport(const Ref<BattleScreen>& screen, const Handler<>& callback = {});
    /// Sends the battle's start, that state, every input and the log as one archive.
    static void copyHistory(const Ref<LockStepManager>& server, const battle::WorldState& state);

    /// A state text pasted from another battle, with its two players replaced by the battle's own. The greater id of
    /// each pair by text replaces the greater. Nothing when the text is no state.
    static std::optional<Value> withPlayersOf(std::string_view text, const std::string& playerId,
                                              const std::string& opponentId);

    /// The box into which a state text is pasted.
    const Ref<TBStageText>& stateBox();

private:
    void init() override;
    void build();
    void registerGesture();
    void createControls();
    Ref<TextFieldButton> addButton(const std::string& text, const Handler<>& onClick, int fontSize = 60);
    Ref<TextFieldButton> addToggleCheat(const std::string& text, const char* cheat);
    void layOut();
    void placeWithin(Point target);

    void sendCheat(const char* cheat, Value params = nullptr);
    void sendTimeCommand(double allowedSteps, double timeScale, double stepsPerStep);
    void sendState(const Ref<battle::WorldState>& state);
    void rewind();
    void goBackInGameTime(double milliseconds);
    void toggleHud();
    void toggleAnimations();
    void toggleFrequentUpdates();
    void toggleSelectMode();
    void showSelectMode();
    void restart();
    void win();
    void copySave();
    void armSave();
    void saveShownState();
    void rememberSave(const Value& saved);
    void onStateTextChanged();
    void showStateText(const std::string& text);
    void onKeyDown(const runtime::KeyEvent& event);

    Weak<BattleScreen> _screen;
    Ref<battle::WorldState> _state;
    Ref<battle::GameLogic> _gameLogic;
    Ref<display::TextureCache> _cache;
    Ref<gpu::RenderLayer> _labelLayer;
    Ref<gpu::Image> _background;
    Ref<CustomButton> _closeButton;
    /// The buttons that take the column's width, and all controls top to bottom, each row by its first button.
    std::vector<Ref<CustomButton>> _column;
    LayoutGroup _controls;
    std::vector<std::vector<Ref<TextFieldButton>>> _rows;
    Ref<TextFieldButton> _frequentButton;
    Ref<TextFieldButton> _selectButton;
    Ref<TextFieldButton> _loadLastButton;
    Ref<gpu::Quad> _stateBoxBackground;
    Ref<TBStageText> _stateBox;
    /// Shows the box's text while no editor lies over it.
    Ref<display::NativeTextArea> _stateLabel;
};

} // namespace mq::game
