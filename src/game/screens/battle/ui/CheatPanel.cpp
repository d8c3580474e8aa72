/*
 * Lays developer controls over a running battle and turns presses into commands pushed to the
 * screen's input, by which cheats, speed changes and whole replaced states reach the battle.
 * init() wires up the ways to open the panel; build() makes the controls at the first showing, so
 * methods that may run earlier check for them. While the panel is shown, renderState() keeps the
 * current state and logic, which rewinding, loading and win() read later. States travel as JSON:
 * they are copied out, remembered in the local store, pasted into the text box, fitted to this
 * battle's players and sent as a StateCommand.
 */
#include "game/screens/battle/ui/CheatPanel.h"

#include "app/AppSYS.h"
#include "app/project/debugGesture/DebugGestureManager.h"
#include "display/components/gpu/label/VivarLabelFactory.h"
#include "display/textureCache/TextureCache.h"
#include "game/GUI/windows/NativeAlertWindow.h"
#include "game/GameSYS.h"
#include "game/gfx/Textures.h"
#include "game/logicServer/commands/Commands.h"
#include "game/logicServer/field/FieldLibrary.h"
#include "game/logicServer/lib/UnitLibrary.h"
#include "game/model/IBattleInput.h"
#include "game/model/LockStepManager.h"
#include "game/module/sync/SyncDebugger.h"
#include "game/screens/battle/AssetsByUnit.h"
#include "game/screens/battle/BattleScreen.h"
#include "game/screens/battle/debug/DebugOverlay.h"
#include "game/screens/battle/hud/BattleUI.h"
#include "game/screens/battle/ui/CheatSettings.h"
#include "game/uiComponents/button/TextFieldButton.h"
#include "game/uiComponents/input/TBStageText.h"
#include "platform/codec/Zip.h"
#include "platform/core/Json.h"
#include "platform/core/Text.h"
#include "platform/gpu/Image.h"
#include "platform/gpu/Quad.h"
#include "platform/gpu/RenderLayer.h"
#include "platform/runtime/Stage.h"
#include "platform/storage/LocalStore.h"
#include "platform/vector/Stage.h"
#include "sapi/tools/DebugClipboard.h"
#include "util/ClipboardUtil.h"
#include "util/layout/LayoutGroup.h"
#include "util/layout/LayoutUtil.h"
#include "util/log/SaveLogHelper.h"

namespace mq::game {

namespace {

using battle::CheatCommand;

constexpr const char* LAST_SAVE_KEY = "lastSave";

constexpr int SELECT_LABEL_SIZE = 62;
constexpr int SPACING = 7;
constexpr int PADDING = 20;
constexpr int STATE_BOX_HEIGHT = 85;
constexpr std::uint32_t STATE_BOX_COLOR = 0x1A2A44;
constexpr double PANEL_SCALE = 0.67;
constexpr double PANEL_ALPHA = 0.9;
constexpr double CLOSE_SCALE = 2;
constexpr Rectangle BACKGROUND_GRID{105, 24, 74, 230};
/// Pasted texts this short are not taken for states.
constexpr std::size_t SHORTEST_STATE = 20;
/// Field units from the field's right edge, and above its top, where the panel's corner stands.
constexpr Point PANEL_TARGET{-12, 0.3};
constexpr int JSON_INDENT = 4;

/// Eleven steps, a press after each release: down-right, down-left, twice, then straight up.
std::vector<app::GestureEvent> openingGesture()
{
    constexpr std::int64_t PAUSE = 300;
    // The first press stands outside the loop because each pass adds a move and then a press: 1 +
    // 5 * 2 = 11 steps.
    std::vector<app::GestureEvent> steps{{0, 0, 100, true}};
    for (const Point move : {Point{1, 1}, Point{-1, 1}, Point{1, 1}, Point{-1, 1}, Point{0, -1}})
        steps.insert(steps.end(), {app::GestureEvent{move.x, move.y, PAUSE, false}, {0, 0, 100, true}});
    return steps;
}

std::string stampText(double stamp)
{
    return numberToString(stamp);
}

void showAlert(const std::string& text)
{
    vec::Stage::instance().addChild(create<NativeAlertWindow>(text));
}

/// Puts `second` in place of `first` and the other way round wherever a text equals one of them, in one walk.
Value swapTexts(const Value& tree, const std::string& fromFirst, const std::string& toFirst,
                const std::string& fromSecond, const std::string& toSecond)
{
    // Only a whole text is compared, so an id inside a longer text stays. One walk matters:
    // swapping a and b in ["a", "b"] gives ["b", "a"], while two replacements in a row would turn
    // both into the same id.
    if (tree.isString()) {
        const std::string text = tree.toString();
        if (text == fromFirst)
            return toFirst;
        if (text == fromSecond)
            return toSecond;
        return tree;
    }
    if (tree.isArray()) {
        Value copy = Value::array();
        for (const Value& item : tree.items())
            copy.push(swapTexts(item, fromFirst, toFirst, fromSecond, toSecond));
        return copy;
    }
    if (tree.isObject()) {
        // Keys are copied as they are; a text equal to one of the ids is replaced only where it is
        // a value.
        Value copy = Value::object();
        for (const Value::Member& member : tree.members())
            copy.set(member.key, swapTexts(member.value, fromFirst, toFirst, fromSecond, toSecond));
        return copy;
    }
    return tree;
}

} // namespace

// Runs without a screen and makes no controls. The panel can be opened from here on, and
// init(screen) may come before or after build().
void CheatPanel::init()
{
    instance = this;
    lastSave = storage::LocalStore(CheatSettings::STORE_NAME).get(LAST_SAVE_KEY);
    registerGesture();
    runtime::Stage::instance().onKeyDown.addHandler({this, &CheatPanel::onKeyDown});
    // A starting value: placeWithin() sets the scale anew at each rendered state and never above
    // this one.
    setScale(PANEL_SCALE);
    setAlpha(PANEL_ALPHA);
}

void CheatPanel::build()
{
    // Made when first shown: its forty glowing labels held the first frame of every battle and replay for tens of
    // milliseconds, for a panel that only an administrator ever opens.
    if (_background)
        return;
    // The cache and the label layer must exist before createControls(), since addButton() hands
    // both to each button.
    _cache = display::TextureCache::create(1024, 1024, display::TextureCache::UNKNOWN_ELEMENT_SIZE,
                                           display::TextureCache::UNKNOWN_ELEMENT_SIZE, 2);
    // Paired with the resume at the end of build(), so that the pause spans the making of all
    // labels.
    _cache->pauseSyncWithGPU();
    _labelLayer = create<gpu::RenderLayer>("cheat panel labels");

    _background = addChild(create<gpu::Image>(GameSYS::textures->bg.window_bg_01()));
    _background->setScale9Grid(BACKGROUND_GRID);
    _closeButton = addChild(CustomButton::withIcon(GameSYS::textures->imgs.ico_btn_01c_close(),
                                                   {this, &CheatPanel::disable}, ButtonSkin::ORANGE_ROUND_BUTTON));
    _closeButton->setScale(CLOSE_SCALE);
    createControls();
    // Added after the controls, so that the layer with their labels comes later in the child order
    // than the buttons' faces.
    addChild(_labelLayer);
    layOut();
    // A panel built before init(screen) has no select mode to read yet; init(screen) then calls
    // showSelectMode() itself, as the button exists by that time.
    if (_screen)
        showSelectMode();
    _cache->resumeSyncWithGPU();
}

void CheatPanel::registerGesture()
{
    // With no live manager nothing is registered, and F2 remains as the way in. A gesture already
    // listed under this name is not added a second time.
    const Ref<app::DebugGestureManager> gestures = app::DebugGestureManager::instance.lock();
    if (gestures &&
        std::ranges::none_of(gestures->gestures, [](const auto& g) { return g->name == "enable cheat panel"; }))
        gestures->addGesture("enable cheat panel", openingGesture(), {this, &CheatPanel::enable}, 0.3, 0.7);
}

// Enters the button in two lists: _column, whose members layOut() stretches to the common width,
// and _controls, which fixes the order from top to bottom. The order of calls is therefore the
// order on the panel.
Ref<TextFieldButton> CheatPanel::addButton(const std::string& text, const Handler<>& onClick, int fontSize)
{
    const auto button = addChild(
        TextFieldButton::withText(text, onClick, ButtonSkin::RECT_BLUE_BUTTON_NARROW, fontSize, _cache, _labelLayer));
    button->setDynamicSize();
    _column.push_back(button);
    _controls.addElement(button);
    return button;
}

Ref<TextFieldButton> CheatPanel::addToggleCheat(const std::string& text, const char* cheat)
{
    // Disabled until the battle has taken the switch, so that one press cannot toggle it twice.
    const auto button = addButton(text, {});
    // The handler needs the button it belongs to, so it is set after the button is made. It holds
    // the button weakly, because a strong reference would make the button own itself and never be
    // freed.
    button->setOnClick({this, [this, cheat, weakButton = Weak<TextFieldButton>(button)] {
                            const Ref<TextFieldButton> pressed = weakButton.lock();
                            pressed->setIsDisabled(true);
                            // The completion callback holds the button strongly, so the button is
                            // still there to be enabled again when the battle has taken the
                            // command.
                            _screen->getInput()->pushInput(create<CheatCommand>(cheat),
                                                           {pressed, [pressed] { pressed->setIsDisabled(false); }});
                        }});
    return button;
}

void CheatPanel::createControls()
{
    addButton("shuffle cards", {this, [this] { sendCheat(CheatCommand::SHUFFLE_CARDS); }});
    addToggleCheat("fix hands", CheatCommand::FIX_HANDS);
    addToggleCheat("no zone", CheatCommand::NO_ZONE);
    addToggleCheat("mana", CheatCommand::MANA);
    addButton("+5 minutes", {this, [this] { sendCheat(CheatCommand::ADD_MORE_TIME); }});
    addButton("5 sec. left", {this, [this] { sendCheat(CheatCommand::FIVE_SEC_LEFT); }});
    addButton("swap players", {this, [this] { _screen->swapPlayers(); }});
    addButton("HP x10", {this, [this] { sendCheat(CheatCommand::HP_TENFOLD_UP); }});
    addButton("HP x0.1", {this, [this] { sendCheat(CheatCommand::HP_TENFOLD_DOWN); }});
    addButton("kill units", {this, [this] { sendCheat(CheatCommand::KILL_UNITS); }});
    addButton("clear stuns", {this, [this] { sendCheat(CheatCommand::CLEAR_STUNS); }});

    struct Speed {
        const char* label;
        double allowedSteps, timeScale, stepsPerStep;
    };
    // A label's speed is timeScale times stepsPerStep: "5x" is 1 * 5 and "16x" is 2 * 8. The step
    // count of -1 sets no budget, the same value that goBackInGameTime() writes when there is none
    // to carry over.
    constexpr Speed SPEEDS[] = {
        {"0.3x", -1, 0.3, 1}, {"1x", -1, 1, 1}, {"2x", -1, 1, 2}, {"5x", -1, 1, 5}, {"16x", -1, 2, 8}};
    // These run at normal speed with a budget of steps, so "25" lets the battle go 25 steps
    // further.
    constexpr Speed STEPS[] = {{"1 st", 1, 1, 1}, {"5 st", 5, 1, 1}, {"25", 25, 1, 1}, {"250", 250, 1, 1}};
    const auto addRow = [this](std::vector<Ref<TextFieldButton>> row) {
        // A row stands in the column by its first button, and is spread across the column's width.
        for (const auto& button : row) {
            // addButton() has put each button in both lists. Left in _column, it would be
            // stretched to the full width of the panel; left in _controls, it would take a line of
            // its own.
            std::erase(_column, button);
            _controls.removeElement(button);
        }
        _controls.addElement(row.front());
        _rows.push_back(std::move(row));
    };
    for (const auto& table : {std::span<const Speed>(SPEEDS), std::span<const Speed>(STEPS)}) {
        std::vector<Ref<TextFieldButton>> row;
        // Each handler copies its record, because the tables are locals of this method and are
        // gone when a button is pressed.
        for (const Speed& speed : table)
            row.push_back(addButton(
                speed.label,
                {this, [this, speed] { sendTimeCommand(speed.allowedSteps, speed.timeScale, speed.stepsPerStep); }}));
        addRow(std::move(row));
    }
    // The first button counts back by the state's time stamp, the two others by game time, in
    // milliseconds.
    addRow({addButton("rewind 10", {this, &CheatPanel::rewind}),
            addButton("g 1", {this, [this] { goBackInGameTime(1000); }}),
            addButton("g 10", {this, [this] { goBackInGameTime(10'000); }})});

    addButton("toggle hud", {this, &CheatPanel::toggleHud});
    addButton("toggle animations", {this, &CheatPanel::toggleAnimations});
    addButton("toggle overlay", {this, [] { DebugOverlay::disable = !DebugOverlay::disable; }});
    _frequentButton = addButton("frequent updates", {this, &CheatPanel::toggleFrequentUpdates});
    _selectButton = addButton("select mode", {this, &CheatPanel::toggleSelectMode}, SELECT_LABEL_SIZE);
    addButton("restart", {this, &CheatPanel::restart});
    // The button has no click handler. The touch only arms a handler for the stage's mouse-up, so
    // the state is taken at the release and within that event.
    const auto saveButton = addButton("save", {});
    saveButton->addEventListener(gpu::TOUCH, {this, [this](const gpu::TouchEvent& event) {
                                                  if (event.getTouch(event.currentTarget, gpu::TouchPhase::Began))
                                                      armSave();
                                              }});

    // The width of 100 is provisional, as layOut() sets the real one. The box is in _controls to
    // hold its place in the line, but not in _column, which takes buttons only.
    _stateBoxBackground = addChild(create<gpu::Quad>(100, STATE_BOX_HEIGHT, STATE_BOX_COLOR));
    _controls.addElement(_stateBoxBackground);
    _stateLabel = display::VivarLabelFactory::getDefaultLabel(_cache);
    _stateLabel->setFontSize(48);
    _stateLabel->setRenderLayer(_labelLayer);
    // The label lies over the box, and must not catch the touches meant for what is under it.
    _stateLabel->display()->setTouchable(false);
    addChild(_stateLabel->display());

    // The static value is read at the press, so the button loads whatever was saved or loaded
    // last, even long after the panel was built.
    _loadLastButton = addButton("load last", {this, [this] { loadSave(lastSave); }});
    _loadLastButton->setIsDisabled(lastSave.isAbsent());
    addButton("win", {this, &CheatPanel::win});
    addButton("SYNC REPORT!", {this, [this] { syncReport(_screen.lock()); }});
    addButton("copy save", {this, &CheatPanel::copySave});
    addButton("copy history",
              {this, [this] { copyHistory(_screen->server().as<LockStepManager>(), *_screen->renderInfo->state); }});
}

// Works in two passes: first the widest single button or row is found, then everything is
// stretched and placed to that width. The background comes last, because its size follows from the
// arranged controls.
void CheatPanel::layOut()
{
    int width = 0;
    for (const auto& button : _column)
        width = std::max(width, button->baseWidth());
    for (const auto& row : _rows) {
        int rowWidth = 0;
        for (const auto& button : row)
            rowWidth += button->baseWidth() + SPACING;
        // Each button added one gap, and the last has none after it: three buttons of 100 need 3 *
        // 107 - 7 = 314.
        width = std::max(width, rowWidth - SPACING);
    }

    for (const auto& button : _column)
        button->setBaseWidth(width);
    _stateBoxBackground->setWidth(width);
    _controls.arrangeInVerticalLineWithSpacing(SPACING);
    _controls.setX(PADDING);
    _controls.setY(PADDING);
    // The vertical arrangement has placed only the first button of each row. The others take its
    // top here, and the line is then spread between the left padding and the common width.
    for (const auto& row : _rows) {
        LayoutGroup line;
        line.addElements(row);
        line.arrangeInHorizontalLineWithSpacing(SPACING);
        line.arrangeToSameTop(row.front());
        line.setX(PADDING);
        line.spreadHorizontally(LayoutBox(PADDING, 0, width, 0));
    }
    // Must follow the arrangement, which moves the box. The label is not in _controls and would
    // stay behind.
    LayoutUtil::moveToSameCenter(_stateLabel->display(), _stateBoxBackground);

    _background->setWidth(width + 2 * PADDING);
    _background->setHeight(_controls.baseHeight() + 2 * PADDING);
    // The negative gap draws the button back over the background's edge, so that it juts out only
    // partly. placeWithin() has to count the part outside.
    LayoutUtil::moveLeftOf(_closeButton, _background, LayoutUtil::halfOf(-_closeButton->baseWidth()));
    LayoutUtil::moveToSameTop(_closeButton, _background);
}

void CheatPanel::init(const Ref<BattleScreen>& screen)
{
    _screen = screen;
    const CheatSettings& settings = CheatSettings::getInstance();
    screen->battleUI()->setIsEnabled(settings.hud);
    screen->setSelectModeOn(settings.selectMode);
    // Without the button the controls are not built yet, and build() will show the mode when it
    // makes them.
    if (_selectButton)
        showSelectMode();
}

void CheatPanel::renderState(const battle::WorldState&, battle::WorldLogic& logic)
{
    const RenderInfo& info = *_screen->renderInfo;
    // Kept beyond this call for the buttons: rewind(), goBackInGameTime() and loadSave() work from
    // the state rendered last.
    _state = info.state;
    // Points at the gameLogic inside the world logic while sharing ownership of the whole, so
    // win() can use it between two renders.
    _gameLogic = Ref<battle::GameLogic>(info.logic, &logic.gameLogic);

    const battle::FieldLibItem& field = _gameLogic->libraries.field->require(_state->gameState->fieldId);
    const ViewPort& viewPort = *_screen->viewPort;
    // Both branches name the same place on the screen. For a field of 18 by 30, the plain view
    // takes (6, -0.3) and the flipped one (12, 30.3), which is that point turned about the field's
    // centre.
    const Point target = viewPort.isFlipped() ? viewPort.logicToView(-PANEL_TARGET.x, field.sizeY + PANEL_TARGET.y)
                                              : viewPort.logicToView(field.sizeX + PANEL_TARGET.x, -PANEL_TARGET.y);
    // The target passes from the field to the stage and then to the parent, whose units
    // setPosition() takes. placeWithin() also needs the background, so the panel must have been
    // built before.
    if (parent())
        placeWithin(parent()->globalToLocal(_screen->commonLayer()->localToGlobal(target)));

    // Once shown, the battle keeps its debug views for the rest of the run.
    RenderInfo::releaseProfile = false;
    // Puts the box back after clear() has taken it away. Visibility is tested first, so that a
    // hidden panel does not create the editor through stateBox().
    if (visible() && !stateBox()->parent()) {
        addChild(_stateBox);
        _stateBox->setText("#");
        showStateText("#");
    }
}

void CheatPanel::placeWithin(Point target)
{
    const BattleUI& hud = *_screen->battleUI();
    const Rectangle area = room.isEmpty() ? Rectangle{0, 0, double(hud.baseWidth()), double(hud.baseHeight())} : room;
    // The background and the close button that juts out at its left; the buttons' bounds would count their glow,
    // which shows only while pressed.
    const double left = std::min(_background->x(), _closeButton->x());
    // The unscaled size from the leftmost edge shown to the background's right edge. With the
    // background at 0, 400 wide, and the button at -40, the width is 440.
    const Point own{_background->x() + _background->width() - left, _background->height()};
    // The tightest limit wins: a panel 1000 high in a room of 500 gets 0.5, even if its width
    // would allow more.
    const double scale = std::min({PANEL_SCALE, area.width / own.x, area.height / own.y});
    setScale(scale);
    // Within the room, so that no control is ever out of reach: on a phone's narrow field that is its right side.
    const double shownLeft =
        std::clamp(target.x + left * scale, area.x, std::max(area.x, area.right() - own.x * scale));
    const double top = std::clamp(target.y, area.y, std::max(area.y, area.bottom() - own.y * scale));
    setPosition(shownLeft - left * scale, top);
}

// Takes only the editor off the display. The object is kept, and the next renderState() of a
// visible panel adds it again with its text reset.
void CheatPanel::clear()
{
    if (_stateBox && _stateBox->parent())
        removeChild(_stateBox);
}

const Ref<TBStageText>& CheatPanel::stateBox()
{
    // Made when first shown: a HUD that never shows the panel needs no editor of the platform.
    if (_stateBox)
        return _stateBox;
    // Needs build() to have run, because the size and the place are copied from the box's
    // background.
    _stateBox = create<TBStageText>();
    _stateBox->setHeight(STATE_BOX_HEIGHT);
    _stateBox->setWidth(_stateBoxBackground->width());
    _stateBox->setPosition(_stateBoxBackground->x(), _stateBoxBackground->y());
    _stateBox->setColor(0xFFFFFF);
    _stateBox->setSize(48);
    _stateBox->setWeight("bold");
    _stateBox->setFont("Verdana");
    // The label gives way while the editor has the focus, or the same text would show twice, one
    // over the other.
    _stateBox->onFocusIn.addHandler({this, [this] { _stateLabel->setVisible(false); }});
    _stateBox->onFocusOut.addHandler({this, [this] { _stateLabel->setVisible(true); }});
    _stateBox->onTextChanged.addHandler({this, &CheatPanel::onStateTextChanged});
    // The mark is short enough for onStateTextChanged() to ignore it, and withPlayersOf() drops it
    // from the front of a text pasted after it.
    _stateBox->setText("#");
    showStateText("#");
    return _stateBox;
}

void CheatPanel::enable()
{
    // Both the key and the gesture come through here, as setShown() makes no such check.
    if (AppSYS::adminMode)
        setShown(true);
}

void CheatPanel::setShown(bool shown)
{
    // Has to precede stateBox(), which reads the background made by build().
    if (shown)
        build();
    setVisible(shown);
    if (shown && !stateBox()->parent())
        addChild(_stateBox);
    else if (!shown && _stateBox && _stateBox->parent())
        removeChild(_stateBox);
}

void CheatPanel::onKeyDown(const runtime::KeyEvent& event)
{
    if (event.key == runtime::Key::F2)
        enable();
}

void CheatPanel::sendCheat(const char* cheat, Value params)
{
    _screen->getInput()->pushInput(create<CheatCommand>(cheat, std::move(params)));
}

void CheatPanel::sendTimeCommand(double allowedSteps, double timeScale, double stepsPerStep)
{
    _screen->getInput()->pushInput(create<battle::TimeCommand>(allowedSteps, timeScale, stepsPerStep));
    // Lets the screen update by itself again, in case a load has left it on manual updates.
    _screen->setManualUpdates(false);
}

void CheatPanel::sendState(const Ref<battle::WorldState>& state)
{
    // The state is written out here, at the call, so the command carries what it held at this
    // moment.
    _screen->getInput()->pushInput(create<battle::StateCommand>(state->toJSON()));
    _screen->setManualUpdates(false);
}

void CheatPanel::rewind()
{
    constexpr int REWIND = 10'000;
    // The stamp loses its fraction before the subtraction: 65432.7 asks for the state at 55432.
    sendState(_screen->server().as<LockStepManager>()->getPreviousState(trunc32(_state->timeStamp) - REWIND));
}

void CheatPanel::goBackInGameTime(double milliseconds)
{
    const battle::TimeManager& now = _state->timeManager;
    const Ref<battle::WorldState> past =
        _screen->server().as<LockStepManager>()->getStateWithTime(now.gameTime - milliseconds);
    battle::TimeManager& then = past->timeManager;
    // The steps still allowed go back with it.
    then.allowedSteps = now.allowedSteps > 0 ? then.performedSteps + now.allowedSteps - now.performedSteps : -1;
    // Speed comes from the present, so going back does not also bring back an older speed.
    then.stepsPerStep = now.stepsPerStep;
    then.timeScale = now.timeScale;
    sendState(past);
}

void CheatPanel::toggleHud()
{
    const Ref<BaseBattleUI> hud = _screen->baseBattleUI();
    hud->toggle();
    CheatSettings& settings = CheatSettings::getInstance();
    // Read back from the HUD after the toggle, so the stored switch is what the HUD really shows.
    // init(screen) applies it to the next battle.
    settings.hud = hud->isEnabled();
    settings.save();
}

void CheatPanel::toggleAnimations()
{
    // The flag changes before the reset, so that whatever the reset makes anew goes by the new
    // value. Pooling is stopped only when animations come on, but started after the reset in both
    // cases.
    AssetsByUnit::animationsEnabled = !AssetsByUnit::animationsEnabled;
    if (AssetsByUnit::animationsEnabled)
        AssetsByUnit::stopPooling();
    _screen->reset();
    AssetsByUnit::startPooling();
}

void CheatPanel::toggleFrequentUpdates()
{
    DebugOverlay::freq = !DebugOverlay::freq;
    _frequentButton->changeSkin(DebugOverlay::freq ? ButtonSkin::RECT_ORANGE_BUTTON_NARROW
                                                   : ButtonSkin::RECT_BLUE_BUTTON_NARROW);
}

void CheatPanel::toggleSelectMode()
{
    _screen->setSelectModeOn(!_screen->selectModeOn());
    CheatSettings& settings = CheatSettings::getInstance();
    settings.selectMode = _screen->selectModeOn();
    settings.save();
    showSelectMode();
}

void CheatPanel::showSelectMode()
{
    const bool on = _screen->selectModeOn();
    // The new text may change the button's own width, so the width set by layOut() is put back
    // afterwards to keep the column flush.
    const int width = _selectButton->baseWidth();
    _selectButton->setText(on ? "deselect" : "select mode");
    _selectButton->changeSkin(on ? ButtonSkin::RECT_ORANGE_BUTTON_NARROW : ButtonSkin::RECT_BLUE_BUTTON_NARROW);
    _selectButton->setBaseWidth(width);
}

void CheatPanel::restart()
{
    // The same battle goes on from its first state; this is one more input to it, not a new
    // screen.
    sendState(_screen->server().as<LockStepManager>()->getInitialState());
}

void CheatPanel::win()
{
    const std::string& opponent = GameSYS::opponentId;
    // Relies on a state having been rendered, which is when _gameLogic is set. If no such tower is
    // found, the press does nothing.
    const Ref<battle::Unit> tower = _gameLogic->findBuilding(battle::UnitLibrary::MAIN_TOWER, opponent, true, true);
    if (tower)
        sendCheat(CheatCommand::KILL_UNIT, Value::array({tower->id}));
}

void CheatPanel::armSave()
{
    // Added for one release only, so that each press saves once and later releases elsewhere save
    // nothing.
    runtime::Stage::instance().onMouseUp.addOnce({this, &CheatPanel::saveShownState});
}

void CheatPanel::saveShownState()
{
    const std::string text = toJson(_screen->renderInfo->state->toJSON());
    ClipboardUtil::setText(text);
    // Parsing the copied text gives a value detached from the live state, in the very form that a
    // pasted text would have.
    rememberSave(parseJson(text));
}

void CheatPanel::rememberSave(const Value& saved)
{
    lastSave = saved;
    storage::LocalStore(CheatSettings::STORE_NAME).set(LAST_SAVE_KEY, saved);
    // loadSave() is public and may finish on a panel that was never built, where there is no
    // button to enable.
    if (_loadLastButton)
        _loadLastButton->setIsDisabled(false);
}

void CheatPanel::copySave()
{
    // Unlike the save button, this leaves lastSave alone and sends indented text under a title
    // that bears the time stamp.
    const battle::WorldState& state = *_screen->renderInfo->state;
    GameSYS::clipboard()->sendText(
        toJson(state.toJSON(), JSON_INDENT), "SAVE " + stampText(state.timeStamp),
        unowned([](bool ok) { showAlert(std::string("Success = ") + (ok ? "true" : "false")); }));
}

std::optional<Value> CheatPanel::withPlayersOf(std::string_view text, const std::string& playerId,
                                               const std::string& opponentId)
{
    if (text.starts_with('#'))
        text.remove_prefix(1);
    // Text that is not JSON ends as an empty result rather than an error, as the box passes on
    // whatever is typed into it.
    try {
        const Value saved = parseJson(text);
        const Value& players = saved["players"];
        // Both ids are needed for the swap, so a record without exactly two players is refused.
        if (!players.isArray() || players.size() != 2)
            return {};
        // The comparison is by text, not by number: of "7" and "12" the greater is "7". The saved
        // players[0] becomes that id and players[1] the other, wherever they occur in the record.
        const std::string& first = std::max(playerId, opponentId);
        const std::string& second = std::min(playerId, opponentId);
        return swapTexts(saved, players[0].toString(), first, players[1].toString(), second);
    } catch (const Error&) {
        return {};
    }
}

void CheatPanel::showStateText(const std::string& text)
{
    constexpr std::size_t SHOWN_CHARACTERS = 30;
    // Counts characters rather than bytes, so a multibyte character is never cut in half. A text
    // of 45 characters shows its first 30 and the ellipsis.
    _stateLabel->setText(utf8::length(text) > SHOWN_CHARACTERS ? utf8::substr(text, 0, SHOWN_CHARACTERS) + "…" : text);
    // The label's width changes with its text, so it is centred anew each time.
    LayoutUtil::moveToSameCenter(_stateLabel->display(), _stateBoxBackground);
}

void CheatPanel::onStateTextChanged()
{
    const std::string text = _stateBox->text();
    showStateText(text);
    // Runs at every change of the text, so the cheap length test comes before parsing: 20
    // characters are ignored, 21 are tried.
    if (utf8::length(text) <= SHORTEST_STATE)
        return;
    if (const std::optional<Value> state = withPlayersOf(text, GameSYS::playerId, GameSYS::opponentId)) {
        try {
            loadSave(*state);
        } catch (const Error&) { // NOLINT(bugprone-empty-catch): ignoring it is the point, as said below
            // Not a state of this battle: a developer's paste, ignored as any other text.
        }
    }
}

void CheatPanel::loadSave(const Value& saved, const Handler<>& callback)
{
    // Parsing comes first because it may throw, and the screen must not have been switched to
    // manual updates by then.
    const Ref<battle::WorldState> state = battle::WorldState::parse(saved);
    const Ref<BattleScreen> screen = _screen.lock();
    screen->setManualUpdates(true);
    // Ids are replaced only if a state has been rendered and both sides have two players.
    // Otherwise the loaded state goes in with its own ids.
    if (_state && state->players.size() == 2 && _state->players.size() == 2) {
        const std::vector<std::string>& loaded = state->players;
        const std::vector<std::string>& current = _state->players;
        // Owners are matched by position. With ["a", "b"] loaded into a battle of ["7", "12"], "a"
        // becomes "7", and everything else becomes "12".
        const auto ownerOf = [&](const std::string& owner) { return owner == loaded[0] ? current[0] : current[1]; };
        battle::GameState& game = *state->gameState;
        for (const auto& unit : game.units)
            unit->owner = ownerOf(unit->owner);
        for (const auto& building : game.buildings)
            building->owner = ownerOf(building->owner);
        for (const auto& projectile : game.projectiles)
            projectile->owner = ownerOf(projectile->owner);
        // The players' own records too, or the battle would look for players that are not in it.
        for (const auto& player : game.players)
            player->id = ownerOf(player->id);
        // Must come last: `loaded` refers to this very list, and ownerOf() compares with it for
        // each record above.
        state->players = current;
    }
    // The handler holds its own copy of `saved`, since the argument may be lastSave itself, which
    // can change before the command is taken. The strong reference keeps the screen alive until
    // then.
    screen->getInput()->pushInput(create<battle::StateCommand>(state->toJSON()),
                                  {this, [this, screen, saved, callback] {
                                       screen->setManualUpdates(false);
                                       // The record is remembered as it came, with its own ids;
                                       // they are matched to the current players again at each
                                       // load.
                                       rememberSave(saved);
                                       // The fixed unit belongs to the state just replaced, so the
                                       // selection is dropped.
                                       screen->renderInfo->fixedObject = nullptr;
                                       callback();
                                   }});
}

void CheatPanel::syncReport(const Ref<BattleScreen>& screen, const Handler<>& callback)
{
    // The qualifier is needed: the bare name would find this member and call it again.
    game::syncReport(screen, callback);
}

void CheatPanel::copyHistory(const Ref<LockStepManager>& server, const battle::WorldState& state)
{
    // Needs nothing of a panel, so it can be called without one. The entries are complete texts by
    // the time the archive is written, and the second is named by the state's stamp, such as
    // 5000.txt.
    std::vector<codec::ZipEntry> entries;
    const auto addText = [&entries](std::string name, const std::string& text) {
        entries.push_back({std::move(name), toBytes(text)});
    };
    addText("initial.txt", toJson(server->getInitialState()->toJSON(), JSON_INDENT));
    addText(stampText(state.timeStamp) + ".txt", toJson(state.toJSON(), JSON_INDENT));
    addText("inputs.txt", toJson(Value::array(server->inputsArray), JSON_INDENT));
    addText("log.txt", SaveLogHelper::getFullLog(*AppSYS::logger, false));
    GameSYS::clipboard()->sendBinary(codec::writeZip(entries), "SAVE_H_ " + stampText(state.timeStamp), "zip",
                                     unowned([](bool ok) { showAlert(ok ? "Complete" : "Success = false"); }));
}

} // namespace mq::game
