/*
 * Joins the editor's battle to its view and tools: the panels change the loaded kind or the
 * battle's clock, and each new state from the editor is drawn by onNewState. The field, the bar
 * and the unit panel are children of this screen, while the labels, buttons and panels sit in a
 * separate vector sprite that onShow puts on the vector stage and onHide takes off. Opening a kind
 * goes through loadUnit, which must load the editor first, since all the rest reads the unit and
 * library item found there. Layout follows the stage size, and is repeated when the unit panel
 * changes its width.
 */
#include "game/screens/editor/EditorScreen.h"

#include "display/components/mini/nat/MiniButton.h"
#include "frameworks/gpu/StarSYS.h"
#include "game/GameSYS.h"
#include "game/gfx/MainGFX.h"
#include "game/lib/AdaptedLibraries.h"
#include "game/logicServer/lib/AttackAbilityLibItem.h"
#include "game/logicServer/lib/UnitLibrary.h"
#include "game/model/LockStepManager.h"
#include "game/screens/battle/AnimUtil.h"
#include "game/screens/battle/AssetsByUnit.h"
#include "game/screens/battle/ui/CheatSettings.h"
#include "game/screens/battle/ui/SelectedPanel.h"
#include "game/screens/battle/views/FieldView.h"
#include "game/screens/battle/views/UnitBar.h"
#include "game/screens/editor/Editor.h"
#include "game/screens/editor/EditorPanels.h"
#include "game/screens/editor/VectorPlacing.h"
#include "game/utils/TFGenerator.h"
#include "game/view/GameView.h"
#include "platform/gpu/Quad.h"
#include "platform/gpu/Stage.h"
#include "platform/runtime/Stage.h"
#include "platform/vector/Stage.h"
#include "platform/vector/TextField.h"

namespace mq::game {

namespace {

constexpr double UNIT_PANEL_SCALE = 0.4;
constexpr double MARGIN = 20;
constexpr double EDITOR_SPACING = 15;
/// The editors' labels stand left of their origins.
constexpr double EDITOR_LABEL_ROOM = 140;
// An exclusive bound: 999 is the last id that neighbourKind tries.
constexpr int HIGHEST_KIND = 1000;
constexpr std::uint32_t BACKDROP_COLOR = 0xC8CCD0;
/// Room for the fire-point editors, whose buttons stand right of their fields.
constexpr double RIGHT_TOOLS_ROOM = 200;
constexpr double FIRE_POINT_TOP = 400;

Ref<vec::TextField> label(std::string_view text = {})
{
    return TFGenerator().label().black().bold().setSize(18).autoSizeLeft().text(text).tf();
}

// The click handler may be left out, as the target buttons do, which listen for the press instead.
Ref<display::MiniButton> miniButton(vec::Sprite& parent, const std::string& text, const Handler<>& onClick = {})
{
    const auto button = create<display::MiniButton>(text, Handler<display::BaseComponent&>(onClick),
                                                    display::MiniButton::Width::OfContent);
    parent.addChild(button->display());
    return button;
}

} // namespace

void EditorScreen::init()
{
    // Comes first, because the unit panel below is given the editor's renderInfo.
    _editor = create<Editor>();
    _backdrop = addChild(create<gpu::Quad>(1, 1, BACKDROP_COLOR));
    _field = addChild(create<FieldView>());
    _healthBar = addChild(create<UnitBar>());
    _unitPanel = addChild(create<SelectedPanel>(true));
    _unitPanel->init(_editor->renderInfo);
    _unitPanel->hideButtons();
    _unitPanel->setScale(UNIT_PANEL_SCALE);

    _tools = create<vec::Sprite>();
    _loadingLabel = adopt(*_tools, label("loading…"));
    placeAt(*_loadingLabel, 200, 200);
    _loadingLabel->setVisible(false);
    createUnitRow();
    createTargetButtons();
    _attackPanel = adopt(*_tools, create<AttackVizualizationPanel>());
    createStatPanels();
    _timeScalePanel = adopt(*_tools, create<TimeScalePanel>());
    _timeScalePanel->onTimeScaleChanged.addHandler(
        {this, [this](double factor) {
             // The clock is looked up at each call and not kept, because loadUnit opens a fresh
             // battle.
             battle::TimeManager& time = _editor->lockStepManager->getWorldLogic()->state->timeManager;
             time.timeScale = factor;
             // Replaces the limit that a single step may have left behind.
             time.allowedSteps = -1;
         }});
    _timeScalePanel->onStep.addHandler({this, [this] {
                                            battle::TimeManager& time =
                                                _editor->lockStepManager->getWorldLogic()->state->timeManager;
                                            // Allows one step beyond those already made: after 41
                                            // the limit is 42. TimeScalePanel sends this after its
                                            // speed change, whose handler would otherwise
                                            // overwrite the limit.
                                            time.allowedSteps = time.performedSteps + 1;
                                        }});
    _firePointPanel = adopt(*_tools, create<FirePointPanel>());
    _firePoint = adopt(*_tools, create<FirePointVizializer>());
    // Redraws the marker at once, without waiting for another unit to be loaded.
    _firePointPanel->onFirePointChanged.addHandler(
        {this, [this] { _firePoint->renderUnit(*_editor->unit, *_editor->renderInfo); }});
    // Flips only the visibility, which renderUnit leaves alone, so a hidden marker stays hidden
    // when another kind is opened.
    _toggleButton = miniButton(*_tools, "toggle", {this, [this] { _firePoint->setVisible(!_firePoint->visible()); }});
    _editor->onNewState.addHandler({this, &EditorScreen::onNewState});
}

void EditorScreen::createUnitRow()
{
    // The present id is read at the click, so the button goes on from whatever kind was loaded
    // last; with no neighbour the click does nothing.
    _previousButton = miniButton(*_tools, "<", {this, [this] {
                                                    if (const auto kind = neighbourKind(_unitLibId, -1))
                                                        loadUnit(*kind);
                                                }});
    _idLabel = adopt(*_tools, label());
    _nextButton = miniButton(*_tools, ">", {this, [this] {
                                                if (const auto kind = neighbourKind(_unitLibId, 1))
                                                    loadUnit(*kind);
                                            }});
    _nameLabel = adopt(*_tools, label());
}

void EditorScreen::createTargetButtons()
{
    using AddTarget = void (Editor::*)();
    for (const auto& [text, addTarget] : {std::pair<const char*, AddTarget>{"Walk", &Editor::addWalkTarget},
                                          {"Attack", &Editor::addAttackTarget},
                                          {"ShootMe", &Editor::addShootingTarget}}) {
        const auto button = miniButton(*_tools, text);
        // On the press: the target follows the pointer until the release.
        button->display()->onMouse(vec::Mouse::Down).addHandler({this, [this, addTarget] {
                                                                     onTargetPressed(addTarget);
                                                                 }});
        _targetButtons.push_back(button);
    }
}

// The target is added before the pointer is followed, so that moveTarget has one to move. The
// handlers sit on the runtime stage, where the release is noticed even away from the button, and
// it ends both the drag and the target.
void EditorScreen::onTargetPressed(void (Editor::*addTarget)())
{
    ((*_editor).*addTarget)();
    runtime::Stage& stage = runtime::Stage::instance();
    _targetDrag.on(stage.onMouseMove, {this, [this](const runtime::MouseEvent& event) {
                                           _editor->moveTarget(event.position.x, event.position.y);
                                       }});
    _targetDrag.once(stage.onMouseUp, {this, [this] {
                                           _targetDrag.close();
                                           _editor->cancelTarget();
                                       }});
}

void EditorScreen::createStatPanels()
{
    // Looks the attack up when a value is entered, not when the panel is built, so the same
    // handler serves every kind loaded later and does nothing for one without an attack.
    const auto attackField = [this](double battle::AttackAbilityLibItem::* field) {
        return Handler<double>{this, [this, field](double value) {
                                   if (battle::AttackAbilityLibItem* attack = _editor->attackItem()) {
                                       attack->*field = value;
                                       reloadField();
                                   }
                               }};
    };
    // Writes into the item of the kind loaded at that moment; reloads tells whether the field must
    // be built again for the change to show.
    const auto kindField = [this](double battle::UnitLibItem::* field, bool reloads) {
        return Handler<double>{this, [this, field, reloads](double value) {
                                   _editor->unitLib.get()->*field = value;
                                   if (reloads)
                                       reloadField();
                               }};
    };
    // loadUnit fills these editors by index, 0 to 4, so a change of order here needs the same
    // change there.
    const std::pair<const char*, Handler<double>> editors[] = {
        {"attack point", attackField(&battle::AttackAbilityLibItem::attackPoint)},
        {"attack duration", attackField(&battle::AttackAbilityLibItem::attackDuration)},
        {"animation offset", kindField(&battle::UnitLibItem::animationOffset, true)},
        {"animation height", kindField(&battle::UnitLibItem::animationHeight, false)},
        // The bar reads it at every update.
        {"hp height", kindField(&battle::UnitLibItem::hpHeight, false)},
    };
    for (const auto& [text, onValue] : editors) {
        const auto panel = adopt(*_tools, create<EditStatPanel>());
        panel->load(text, onValue);
        _statPanels.push_back(panel);
    }
}

// Starts one past the given id, so it never returns that id itself. If the library holds 3 and 7,
// going up from 3 tries 4, 5 and 6 and returns 7, while going down tries 2 and 1 and returns
// nothing. The direction must not be 0, which would search without end for an id the library
// lacks.
std::optional<int> EditorScreen::neighbourKind(int unitLibId, int direction)
{
    const UnitAdaptedLibrary& units = *UnitAdaptedLibrary::instance();
    for (int id = unitLibId + direction; id >= 1 && id < HIGHEST_KIND; id += direction)
        if (units.getItem(id))
            return id;
    return {};
}

void EditorScreen::onShow()
{
    vec::Stage::instance().addChild(_tools);
    const UnitAdaptedLibrary& units = *UnitAdaptedLibrary::instance();
    const int last = CheatSettings::getInstance().lastEditedUnit;
    // The last edited kind opens if the library still holds it, otherwise the first in the list.
    // With an empty list the saved id is passed on as it is, because front() needs at least one
    // item.
    loadUnit(units.getItem(last) || units.list().empty() ? last : units.list().front()->id);
    GameView& view = *GameView::instance();
    view.hideMainButtonsPanel();
    view.hideSettingsButton();
    view.hideCurrencyPanel();
    view.hideBackground();
}

void EditorScreen::onHide()
{
    // The tools may not be on a stage, so their parent is checked before they are removed.
    if (_tools->parent())
        _tools->removeFromParent();
    _editor->stop();
}

void EditorScreen::onResize(int width, int height)
{
    layOut(width, height);
}

// Runs on each resize and from onNewState. In the top row each x is built from the width of the
// item before it, so the order of these calls matters.
void EditorScreen::layOut(int width, int height)
{
    // Kept for onNewState, which has no size of its own to lay out with; an x of 0 there means
    // that no size has arrived yet.
    _stageSize = {static_cast<double>(width), static_cast<double>(height)};
    _backdrop->setWidth(width);
    _backdrop->setHeight(height);
    _previousButton->move(MARGIN, MARGIN);
    placeAt(*_idLabel, _previousButton->x() + _previousButton->width() + 5, MARGIN);
    _nextButton->move(_idLabel->x() + _idLabel->width() + 5, MARGIN);
    placeAt(*_nameLabel, MARGIN, MARGIN + 25);
    double x = MARGIN;
    for (const auto& button : _targetButtons) {
        button->move(x, MARGIN + 55);
        x += button->width() + 10;
    }

    // Keeps the right-hand tools at 600 unless the stage is too narrow: a width of 1000 gives 600,
    // a width of 700 gives 500.
    const double toolsX = std::min(600.0, width - RIGHT_TOOLS_ROOM);
    placeAt(*_timeScalePanel, toolsX, MARGIN);
    // Below the unit, whose picture stands under the speed control.
    placeAt(*_firePointPanel, toolsX + 20, FIRE_POINT_TOP);
    _toggleButton->move(toolsX, _firePointPanel->y() + _firePointPanel->height() + 10);

    // The figures of the unit in the bottom-left corner; right of them the editors, clear of the frame statistics in
    // the bottom-right corner, and the timeline above them.
    constexpr double BOTTOM_ROOM = 80;
    constexpr double EDITOR_HEIGHT = 20;
    constexpr double TIMELINE_ROOM = 2 * AttackVizualizationPanel::LINE_HEIGHT + 40;
    _unitPanel->setPosition(0, height - _unitPanel->height());
    // Remembered so that onNewState can tell when the panel has grown or shrunk and lay out once
    // for it, not at every state.
    _laidOutPanelWidth = _unitPanel->width();
    const double rightOfPanel = _laidOutPanelWidth + MARGIN;
    const auto editors = static_cast<double>(_statPanels.size());
    // Counts up from the bottom: five editors take 5 * 20 + 4 * 15 = 160, so on a height of 720
    // the first stands at 720 - 80 - 160 = 480, and the timeline 70 above it at 410.
    double y = height - BOTTOM_ROOM - editors * EDITOR_HEIGHT - (editors - 1) * EDITOR_SPACING;
    placeAt(*_attackPanel, rightOfPanel, y - TIMELINE_ROOM);
    for (const auto& panel : _statPanels) {
        placeAt(*panel, rightOfPanel + EDITOR_LABEL_ROOM, y);
        y += EDITOR_HEIGHT + EDITOR_SPACING;
    }
    _editor->renderInfo->viewPort->setScreenTransformation(_field->transformationMatrix());
}

void EditorScreen::loadUnit(int unitLibId)
{
    _unitLibId = unitLibId;
    _editor->load(unitLibId);
    const battle::UnitLibItem& kind = *_editor->unitLib;
    _idLabel->setText("id " + std::to_string(unitLibId));
    _nameLabel->setText(kind.title);
    // Registered before reloadField, so that assets found missing while the field loads already
    // have a listener.
    AssetsByUnit::onResourcesNotLoaded.addOnce({this, &EditorScreen::waitForAssets});
    // AnimUtil keeps the libraries in a shared static, so it must point at the new battle's before
    // the marker below is drawn through its lookups.
    AnimUtil::gameLibs = _editor->lockStepManager->getWorldLogic()->gameLogic.libraries;
    reloadField();

    const battle::AttackAbilityLibItem* attack = _editor->attackItem();
    // A kind without an attack shows 0 in both attack editors, and their handlers ignore what is
    // entered.
    _statPanels[0]->setValue(attack ? attack->attackPoint : 0);
    _statPanels[1]->setValue(attack ? attack->attackDuration : 0);
    _statPanels[2]->setValue(kind.animationOffset);
    _statPanels[3]->setValue(kind.animationHeight);
    _statPanels[4]->setValue(kind.hpHeight);

    CheatSettings& settings = CheatSettings::getInstance();
    // Saved at each load, so that the next onShow opens the same kind.
    settings.lastEditedUnit = unitLibId;
    settings.save();

    _firePoint->renderUnit(*_editor->unit, *_editor->renderInfo);
    // Passes a pointer into the library item, so edits take effect there directly; each load
    // replaces the pointer to the kind before.
    _firePointPanel->load(&_editor->unitLib->firePoint);
    // Buildings and towers get no bar. onNewState makes the same check, so it does not update a
    // bar that was not loaded for the present unit.
    _healthBar->setVisible(!kind.isBuildingOrTower);
    if (!kind.isBuildingOrTower)
        _healthBar->load(*_editor->unit, _editor->renderInfo);
}

// Shows the label until the graphics report completion, then builds the field again, now with the
// assets that had been missing.
void EditorScreen::waitForAssets()
{
    _loadingLabel->setVisible(true);
    GameSYS::gfx->onComplete.addOnce({this, [this] {
                                          _loadingLabel->setVisible(false);
                                          reloadField();
                                      }});
}

// Renders the present state right after loading, so the field need not wait for the next one to
// show the unit.
void EditorScreen::reloadField()
{
    _field->clear();
    _field->load(_editor->renderInfo);
    _field->renderState(*_editor->renderInfo->state);
}

// The field is rendered first, because the timeline takes the unit's view from it.
void EditorScreen::onNewState()
{
    const RenderInfo& info = *_editor->renderInfo;
    const battle::Unit& unit = *_editor->unit;
    _field->renderState(*info.state);
    _unitPanel->renderState(*info.state);
    // Fetched for each state, since reloadField clears the field and a view kept from before could
    // be out of date; the timeline also accepts null.
    const Ref<UnitView> view = _field->getUnitView(unit);
    _attackPanel->renderState(info, unit, view.get());
    _timeScalePanel->renderState(info);
    // Goes from battle to field to stage coordinates, because the marker lies among the tools and
    // not inside the field.
    const Point place = _field->localToGlobal(info.viewPort->logicToView(unit.x, unit.y));
    placeAt(*_firePoint, place.x, place.y);
    if (!_editor->unitLib->isBuildingOrTower)
        _healthBar->update(*info.state);
    // The unit's figures change the panel's width, and the timeline stands right of it.
    if (_unitPanel->width() != _laidOutPanelWidth && _stageSize.x > 0)
        layOut(trunc32(_stageSize.x), trunc32(_stageSize.y));
}

} // namespace mq::game
