/*
 * Shows the figures of one unit as rows of titles and values, refreshed at each rendered state.
 * Depending on _trackFixedObject, the unit comes from the fixed or the selected slot of the shared
 * RenderInfo, and only the fixed kind has buttons that kill, move or stun it by commands. The rows
 * are made in init(), laid out in init(renderInfo, parent), and after that only their values
 * change. clear() must follow, because the preview of a move lives in the parent and not in this
 * panel.
 */
#include "game/screens/battle/ui/SelectedPanel.h"

#include "game/GameSYS.h"
#include "game/gfx/Textures.h"
#include "game/logicServer/commands/Commands.h"
#include "game/model/IBattleInput.h"
#include "game/screens/battle/AnimUtil.h"
#include "game/screens/battle/RenderInfo.h"
#include "game/screens/battle/hud/hand/UnitDoll.h"
#include "game/uiComponents/button/TextFieldButton.h"
#include "platform/gpu/Image.h"
#include "platform/gpu/TextField.h"
#include "util/layout/LayoutGroup.h"
#include "util/layout/LayoutUtil.h"

namespace mq::game {

namespace {

using battle::CheatCommand;

constexpr double FIELD_WIDTH = 100;
constexpr double FIELD_HEIGHT = 30;
constexpr double FONT_SIZE = 36;
constexpr std::uint32_t FONT_COLOR = 0xE7E7E7;
constexpr int ROW_GRID = 40;
constexpr int COLUMN_GAP = 20;
constexpr int PADDING = 20;
constexpr int BUTTON_SPACING = 10;
constexpr double STUN_MILLISECONDS = 5000;

/// An empty title makes a gap of one row.
constexpr const char* TITLES[] = {"id", "HP",     "loc",       "level",  "",       "stun",   "slow",    "haste",
                                  "",   "attack", "attack in", "target", "damage", "summon", "hpHeight"};

// The values are positions in TITLES and must follow its order. The jumps to 5 and 9 pass over the
// empty titles at 4 and 8, so a title put in between shifts every index after it.
enum RowIndex : std::size_t {
    ID,
    HP,
    LOC,
    LEVEL,
    STUN = 5,
    SLOW,
    HASTE,
    ATTACK = 9,
    ATTACK_IN,
    TARGET,
    DAMAGE,
    SUMMON,
    HP_HEIGHT,
};

std::string whole(double value)
{
    return toFixed(value, 0);
}

// Zero and below give an empty text, so a row without an effect stays blank.
std::string ifPositive(double value)
{
    return value > 0 ? numberToString(value) : std::string();
}

} // namespace

void SelectedPanel::init()
{
    _background = addChild(create<gpu::Image>(GameSYS::textures->bg.card_01()));
    if (_trackFixedObject) {
        const auto addButton = [this](const char* text, const Handler<>& onClick) {
            _buttons.push_back(addChild(TextFieldButton::withText(text, onClick, ButtonSkin::RECT_BLUE_BUTTON_NARROW)));
            _buttons.back()->setDynamicSize();
        };
        addButton("kill", {this, [this] { sendCheat(CheatCommand::KILL_UNIT, {unitSlot()->id}); }});
        addButton("move", {});
        addButton("stun", {this, [this] { sendCheat(CheatCommand::STUN_UNIT, {unitSlot()->id, STUN_MILLISECONDS}); }});
        // Index 1 is the move button by the order of the calls above; a button added before it
        // would take the touches instead. It has no click handler, since a move is a drag.
        _buttons[1]->addEventListener(gpu::TOUCH, {this, &SelectedPanel::onMoveTouch});
        _movePreview = create<UnitDoll>();
        _movePreview->setVisible(false);
    }
    _columns = addChild(create<gpu::Sprite>());
    for (const char* title : TITLES)
        addRow(title);
}

Ref<gpu::TextField> SelectedPanel::addField(const std::string& text)
{
    gpu::TextFormat format;
    format.size = FONT_SIZE;
    format.bold = true;
    format.color = FONT_COLOR;
    format.horizontalAlign = gpu::HAlign::Left;
    const auto field = _columns->addChild(create<gpu::TextField>(FIELD_WIDTH, FIELD_HEIGHT, text, format));
    field->setAutoSize(gpu::TextField::AutoSize::BothDirections);
    field->setTouchable(false);
    return field;
}

void SelectedPanel::addRow(const std::string& title)
{
    // A gap row gets an empty value too, so that both columns have the same number of fields and
    // an index means the same row in each.
    _rows.push_back({addField(title), addField(title.empty() ? "" : "0")});
}

void SelectedPanel::init(Ref<RenderInfo> renderInfo, gpu::DisplayObjectContainer* parent)
{
    _renderInfo = std::move(renderInfo);
    LayoutGroup titles;
    LayoutGroup values;
    for (const Row& row : _rows) {
        titles.addElement(row.title);
        values.addElement(row.value);
    }
    // Both columns use the same fixed grid, so each value stands beside its title whatever the
    // height of either text.
    titles.arrangeInVerticalLineWithGrid(ROW_GRID);
    values.arrangeInVerticalLineWithGrid(ROW_GRID);
    LayoutUtil::moveRightOf(values, titles, COLUMN_GAP);
    LayoutUtil::moveToSameTop(values, titles);

    if (_trackFixedObject) {
        LayoutGroup buttons;
        buttons.addElements(_buttons);
        buttons.arrangeInHorizontalLineWithSpacing(BUTTON_SPACING);
        buttons.setX(PADDING);
        buttons.setY(PADDING);
        LayoutUtil::moveBelow(_columns, buttons, COLUMN_GAP);
        LayoutUtil::moveToSameLeft(_columns, buttons);
        // Put in the parent so that it can be shown over the field. Without a parent it stays off
        // the display, and a drag still moves the unit.
        if (parent)
            parent->addChild(_movePreview);
    } else {
        _columns->setPosition(PADDING, PADDING);
    }
    fitBackground();
}

void SelectedPanel::hideButtons()
{
    // The buttons keep their place and are only disabled, so the layout and the background do not
    // change.
    for (const auto& button : _buttons)
        button->setIsDisabled(true);
}

void SelectedPanel::clear()
{
    if (_movePreview && _movePreview->parent())
        _movePreview->parent()->removeChild(_movePreview);
}

// Returns the slot itself, not a copy, so that renderState() can empty it for everything that
// reads the same RenderInfo.
Ref<battle::Unit>& SelectedPanel::unitSlot() const
{
    return _trackFixedObject ? _renderInfo->fixedObject : _renderInfo->selectedObject;
}

void SelectedPanel::renderState(const battle::WorldState&)
{
    Ref<battle::Unit>& unit = unitSlot();
    // The slot may still hold a unit that the battle no longer knows. It is then emptied, which
    // hides the panel, and a drag in progress is given up without a command.
    if (unit && !_renderInfo->gameLogic->getTargetById(unit->id)) {
        if (_trackFixedObject)
            endMove();
        unit = nullptr;
    }
    setVisible(static_cast<bool>(unit));
    if (unit)
        fill(*unit);
    fitBackground();
}

double SelectedPanel::timeToHit(double stepSize, double duration, double point, double left, double delay)
{
    // `tail` is what remains of an attack when its hit falls, and at least one step. With a step
    // of 50, a duration of 1000 and a point of 0.4 it is 600, so 800 left means a hit in 200, plus
    // the delay.
    const double tail = std::max(stepSize, duration - duration * point);
    const double head = std::max(0.0, stepSize - duration + duration * point);
    if (tail < left)
        return left - tail + delay;
    // This attack's hit has passed, so the rest of it and the next one's way to its hit are added:
    // 500 left gives 500 + 400 = 900. `head` makes up for the one-step minimum: at a point of 1 it
    // is 50, and 30 left gives 30 + 1000 - 50 = 980.
    return std::max(0.0, left) + duration * point - head + delay;
}

void SelectedPanel::fill(const battle::Unit& unit)
{
    const battle::UnitLibItem& kind = AnimUtil::unitLib(unit);
    setValue(ID, numberToString(unit.id) + " lib: " + numberToString(unit.libId));
    setValue(HP, numberToString(unit.health));
    setValue(LOC, toFixed(unit.x, 1) + " : " + toFixed(unit.y, 1));
    setValue(LEVEL, numberToString(unit.level));
    // Stun and deployment share a row, and the longer one shows: 300 and 1200 give 1200.
    const double stun = std::max(unit.stunLeft, unit.deployLeft);
    setValue(STUN, stun > 0 ? whole(stun) : "");
    setValue(SLOW, ifPositive(unit.slowLeft));
    setValue(HASTE, ifPositive(unit.hasteLeft));

    const Ref<battle::AttackState> attack = AnimUtil::attackState(&unit);
    const battle::AttackAbilityLibItem* attackKind = AnimUtil::attackAbilityLib(&unit);
    if (attack && attackKind) {
        const double stepSize = AnimUtil::gameLibs.balance->stepSize;
        setValue(ATTACK, numberToString(attack->attackLeft));
        setValue(ATTACK_IN, whole(timeToHit(stepSize, attackKind->attackDuration, attackKind->attackPoint,
                                            attack->attackLeft, attack->attackDelay)));
        setValue(TARGET, numberToString(attack->agroTarget));
        setValue(DAMAGE, numberToString(_renderInfo->gameLogic->getStatAtLevel(attackKind->damage, unit.level)));
    } else {
        // Blanked so that the figures of a unit shown before do not remain beside one that has no
        // attack.
        for (const std::size_t row : {ATTACK, ATTACK_IN, TARGET, DAMAGE})
            setValue(row, "");
    }
    const Ref<battle::SummonState> summon = AnimUtil::getAbilityState<battle::SummonState>(&unit);
    setValue(SUMMON, summon ? numberToString(summon->cooldownLeft) : "");
    setValue(HP_HEIGHT, numberToString(kind.hpHeight));
}

void SelectedPanel::setValue(std::size_t row, const std::string& text)
{
    // Runs for each row at every render, so a text that has not changed is not set again.
    if (_rows[row].value->text() != text)
        _rows[row].value->setText(text);
}

std::vector<std::string> SelectedPanel::values() const
{
    std::vector<std::string> texts;
    texts.reserve(_rows.size());
    for (const Row& row : _rows)
        texts.push_back(row.value->text());
    return texts;
}

void SelectedPanel::fitBackground()
{
    // The background itself is left out; counted in, it would grow by its own padding at each
    // call. Content at (20, 20) of 300 by 500 gives a background at (0, 0) of 340 by 540.
    Rectangle content = _columns->bounds();
    for (const auto& button : _buttons)
        content = content.united(button->bounds());
    _background->setPosition(content.x - PADDING, content.y - PADDING);
    _background->setWidth(content.width + 2 * PADDING);
    _background->setHeight(content.height + 2 * PADDING);
}

void SelectedPanel::sendCheat(const char* cheat, const std::vector<double>& params)
{
    // The fixed unit may have gone by the time a command is due, and then nothing is sent.
    if (!_renderInfo->fixedObject)
        return;
    Value list = Value::array();
    for (const double param : params)
        list.push(param);
    _renderInfo->input->pushInput(create<CheatCommand>(cheat, std::move(list)));
}

void SelectedPanel::onMoveTouch(const gpu::TouchEvent& event)
{
    const Ref<battle::Unit>& unit = _renderInfo->fixedObject;
    // The unit can vanish in the middle of a drag, which then ends without a command.
    if (!unit) {
        endMove();
        return;
    }
    if (const gpu::Touch* began = event.getTouch(event.currentTarget, gpu::TouchPhase::Began)) {
        _moveStart = began->getLocation(this);
        _movePreview->setVisible(true);
    }
    const gpu::Touch* touch = event.getTouch(event.currentTarget);
    // Touches that did not begin with a press on the button have no start to measure from.
    if (!_moveStart || !touch)
        return;
    // The field's own units, whatever the scales of the HUD and of the arena.
    const gpu::DisplayObject& field = *_renderInfo->unitLayer;
    // Converting both ends and subtracting cancels the origins and leaves the scale: 30 units on
    // the stage are 60 in a field drawn at half size.
    const Point offset =
        field.globalToLocal(localToGlobal(touch->getLocation(this))) - field.globalToLocal(localToGlobal(*_moveStart));
    // The drag is added to the unit's present place, so the unit shifts by the length of the drag
    // and does not jump to the pointer.
    const Point target = _renderInfo->viewPort->dotToPoint(*unit) + offset;
    if (gpu::DisplayObjectContainer* layer = _movePreview->parent())
        _movePreview->setPosition(layer->globalToLocal(field.localToGlobal(target)));
    if (touch->phase == gpu::TouchPhase::Ended) {
        // The command takes field coordinates, so the view point is converted back, which also
        // undoes a flipped view.
        const Point logic = _renderInfo->viewPort->viewToLogic(target.x, target.y);
        sendCheat(CheatCommand::MOVE_UNIT, {unit->id, logic.x, logic.y});
        endMove();
    }
}

void SelectedPanel::endMove()
{
    // An empty start is what marks that no drag is going on, so later touch events are ignored
    // until the next press.
    _moveStart.reset();
    if (_movePreview)
        _movePreview->setVisible(false);
}

} // namespace mq::game
